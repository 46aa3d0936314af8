/*
 * Fills prepared rows from the achievement states of the game service. Refresh runs each time the
 * view is enabled, pairs rows with service ids by position, and writes the status text and badge
 * alpha. Open and Back leave the panel change to UI.
 */
#include "game/screens/UIAchievements.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/Buttons.h"
#include "game/screens/UI.h"
#include "game/services/SocialService.h"

namespace {
constexpr float LOCKED_ALPHA = 0.3f;
constexpr double FULL_PROGRESS = 100;
} // namespace

void UIAchievements::Awake() {
    if (!Instance) Instance = this;
}

void UIAchievements::OnEnable() {
    Refresh();
}

void UIAchievements::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIAchievements::Open() {
    if (UI::Instance) UI::Instance->OpenView(UI::Instance->achievementsTemplate);
}

void UIAchievements::Refresh() {
    GameService* service = World::Current().Get<OutsideServices>().game.get();
    // Without a service the list is empty, so every row is drawn as locked.
    const std::vector<GameService::Achievement> states =
        service ? service->Achievements() : std::vector<GameService::Achievement>();
    const SocialService* social = SocialService::Instance.Get();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        std::string date;
        bool isUnlocked = false;
        // A row without an id at its index stays locked, which also keeps the lookup within
        // ACHIEVEMENT_IDS.
        if (social && i < social->ACHIEVEMENT_IDS.size()) {
            for (const GameService::Achievement& state : states)
                if (state.id == social->ACHIEVEMENT_IDS[i].second && state.progress >= FULL_PROGRESS) {
                    isUnlocked = true;
                    date = state.unlockedDate;
                }
        }
        if (row.status) row.status->text = isUnlocked ? "UNLOCKED " + date : "LOCKED";
        // Only alpha is written, so the badge keeps its own red, green and blue.
        if (row.badge) row.badge->color.a = isUnlocked ? 1.0f : LOCKED_ALPHA;
    }
}

void UIAchievements::Back() {
    Buttons::Click();
    if (UI::Instance) UI::Instance->ReturnFromView();
}
