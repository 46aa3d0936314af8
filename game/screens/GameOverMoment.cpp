#include "game/screens/GameOverMoment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GlobalData.h"
#include "game/scoring/ScoreManager.h"

void GameOverMoment::OnEnable() {
    StartTask(Moment());
}

Task GameOverMoment::Moment() {
    // The menu is switched on before the run is marked over, so the first frame tells a game over from a start-up.
    co_await NextFrame();
    if (!GlobalData::isGameOver) co_return;
    const bool isNewBest = newRecord && newRecord->ActiveSelf();
    if (isNewBest) newRecord->SetActive(false);
    const float final = ScoreManager::score;
    char clock[16];
    ScoreManager::FormatClock(0, clock, sizeof clock);
    if (scoreText) scoreText->text = clock;

    co_await Seconds(MENU_RETURN_SECONDS);
    for (float elapsed = 0; elapsed < COUNT_SECONDS; elapsed += Time::deltaTime) {
        // Fast at first, easing into the final value.
        const float t = elapsed / COUNT_SECONDS;
        const float eased = 1 - (1 - t) * (1 - t);
        ScoreManager::FormatClock(final * eased, clock, sizeof clock);
        if (scoreText && scoreText->text != clock) scoreText->text = clock;
        co_await NextFrame();
    }
    ScoreManager::FormatClock(final, clock, sizeof clock);
    if (scoreText) scoreText->text = clock;
    if (isNewBest && newRecord) {
        newRecord->SetActive(true);
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->celebrate);
    }
}
