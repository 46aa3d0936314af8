/*
 * Collects a snapshot of the running game into one report. ReadGameState takes run flags and
 * scores from static game state and saved preferences, purchases from the store, panels from the
 * engine's objects and the rest from the game service. Parts that do not exist leave their fields
 * at the defaults, so a report can be asked for at any stage.
 */
#include "content/GameState.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StoreManager.h"
#include "game/flow/CONSTANT.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/scoring/ScoreManager.h"
#include "game/services/SocialService.h"

namespace {
// Must keep up with the levels that PlayfieldContent::Catalogue sells; with a fifth level on sale,
// an owner of it would still be reported at 4.
constexpr int MAX_LEVEL = 4;

// Levels are bought one after another, so the level is the highest one owned.
int OwnedLevel(std::string_view power) {
    int level = 0;
    // The loop runs to the end and keeps the last hit: owning levels 1 and 2 gives 2, owning none
    // gives 0.
    for (int n = 1; n <= MAX_LEVEL; ++n)
        if (StoreManager::IsPurchased(std::string(power) + std::to_string(n))) level = n;
    return level;
}

void CollectPanels(const Engine& engine, std::vector<std::string>& panels) {
    for (const auto& object : engine.Objects()) {
        // Only direct children of an active canvas are looked at. As the canvas is already known
        // to be active in the hierarchy, ActiveSelf is enough for the child. The name test leaves
        // out panels such as "slowMotionPanel".
        if (!object->ActiveInHierarchy() || !object->GetComponent<Canvas>()) continue;
        for (Transform* child : object->transform.Children()) {
            const GameObject& panel = child->GetGameObject();
            if (panel.ActiveSelf() && panel.name.starts_with("UI")) panels.push_back(panel.name);
        }
    }
}

void CollectGameService(Engine& engine, GameStateReport& report) {
    constexpr int LEADERBOARD_ROWS = 10;
    constexpr double FULL_PROGRESS = 100;
    const GameService* service = engine.Services().game.get();
    if (!service) return;
    report.signedIn = service->IsSignedIn();
    for (const GameService::Score& score : service->TopScores(SocialService::LEADERBOARD_ID, LEADERBOARD_ROWS))
        report.leaderboard.push_back(score.value);
    for (const GameService::Achievement& achievement : service->Achievements())
        if (achievement.progress >= FULL_PROGRESS) report.achievements.push_back(achievement.id);
}
} // namespace

GameStateReport ReadGameState() {
    GameStateReport report;
    // Without a current engine there is nothing to read, and Engine::Current must not be reached.
    if (!Engine::HasCurrent()) return report;
    Engine& engine = Engine::Current();
    report.hasGame = static_cast<bool>(GameManager::Instance);
    report.isInGamePlay = GlobalData::isInGamePlay;
    report.isGameOver = GlobalData::isGameOver;
    report.isInPause = GlobalData::isInPause;
    report.score = ScoreManager::score;
    report.best = Prefs::GetFloat(CONSTANT::BEST_SCORE_KEY);
    report.last = Prefs::GetFloat(CONSTANT::LAST_SCORE_KEY);
    report.coins = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
    report.bulletLevel = OwnedLevel("BulletPower");
    report.shieldLevel = OwnedLevel("ShieldPower");
    report.slowMotionLevel = OwnedLevel("SlowMotionPower");
    CollectPanels(engine, report.panels);
    report.runs = RunLog::Runs();
    report.character = PurchaseManager::CurrentCharacter();
    if (const StoreManager* wallet = StoreManager::instance.Get())
        for (const auto& product : wallet->nonConsumableProducts)
            if (StoreManager::IsPurchased(product.id)) report.owned.push_back(product.id);
    // Sorting has to come before unique, which removes equal neighbours only; a product listed
    // twice is then reported once.
    std::sort(report.owned.begin(), report.owned.end());
    report.owned.erase(std::unique(report.owned.begin(), report.owned.end()), report.owned.end());
    if (const PurchaseManager* catalogue = PurchaseManager::Instance.Get()) report.characters = catalogue->characterIds;
    CollectGameService(engine, report);
    return report;
}
