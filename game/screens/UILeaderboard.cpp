/*
 * Fills a fixed set of prepared rows with the game service's top scores each time the view is
 * enabled. Open asks the UI controller to show the view and Back asks it to return; Refresh does
 * the drawing between them.
 */
#include "game/screens/UILeaderboard.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/UI.h"
#include "game/services/SocialService.h"

void UILeaderboard::Awake() {
    // The first view to wake stays registered; a later one does not replace it.
    if (!Instance) Instance = this;
}

void UILeaderboard::OnEnable() {
    Refresh();
}

void UILeaderboard::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UILeaderboard::Open() {
    if (UI::Instance) UI::Instance->OpenView(UI::Instance->leaderboardTemplate);
}

void UILeaderboard::Refresh() {
    GameService* service = World::Current().Get<OutsideServices>().game.get();
    const std::vector<GameService::Score> scores =
        service ? service->TopScores(SocialService::LEADERBOARD_ID, ROWS) : std::vector<GameService::Score>();
    // The leaderboard holds whole seconds; the player's best is the stored best as it was reported.
    const auto best = static_cast<long long>(std::trunc(ScoreManager::GetBestScore()));
    // Only the first match is marked. A stored best of 83.7 is cut to 83, so of two rows with 83
    // the upper one is highlighted.
    bool isBestMarked = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool isShown = i < scores.size();
        if (row.row) row.row->SetActive(isShown);
        if (!isShown) continue;
        if (row.score) ScoreManager::SetScore(row.score.Get(), static_cast<float>(scores[i].value));
        if (row.date) row.date->text = scores[i].date;
        const bool isBest = !isBestMarked && scores[i].value == best;
        isBestMarked = isBestMarked || isBest;
        // Written for each shown row, so a mark from an earlier refresh is cleared.
        if (row.highlight) row.highlight->enabled = isBest;
    }
    if (empty) empty->SetActive(scores.empty());
}

void UILeaderboard::Back() {
    Buttons::Click();
    if (UI::Instance) UI::Instance->ReturnFromView();
}
