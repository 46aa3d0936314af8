/*
 * Polls the run's coin count each frame and touches the text only when the number differs from the
 * one shown.
 */
#include "game/screens/CoinCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/GlobalData.h"
#include "game/flow/RunLog.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float BUMP_SCALE = 1.3f;
constexpr float BUMP_SECONDS = 0.08f;
} // namespace

void CoinCounter::OnEnable() {
    // The impossible count of -1 forces the next Update to write the text, even for 0, and keeps
    // that first write from counting as a new coin.
    shown = UNKNOWN;
    Update();
}

void CoinCounter::Update() {
    // After a death the count of the run just ended stays up; before a new run has begun it is 0.
    const RunRecord* run = GlobalData::isGameOver ? RunLog::Latest() : RunLog::Playing();
    const int coins = run ? run->coins : 0;
    if (coins == shown) return;
    const bool isNewCoin = shown != UNKNOWN && coins > shown;
    shown = coins;
    if (Text* text = value.Get()) text->text = std::to_string(coins);
    if (isNewCoin) {
        // Stopping the earlier bump keeps two tasks from pulling the icon's scale in different
        // directions.
        bump.Stop();
        bump = StartTask(Bump());
    }
}

Task CoinCounter::Bump() {
    if (!icon) co_return;
    Ref<Transform> scaled = &icon->transform;
    Task grow = Actions::ZoomTo(scaled, {BUMP_SCALE, BUMP_SCALE, 1}, BUMP_SECONDS);
    co_await grow;
    Task settle = Actions::ZoomTo(scaled, {1, 1, 1}, BUMP_SECONDS);
    co_await settle;
}
