/*
 * Keeps the score of the current run in seconds and turns it into text, stored records and a
 * celebration. Update adds frame time while a run is being played, copies the total into the run's
 * record and redraws the clock at intervals; IncreaseScore adds points on top. The stored best is
 * compared with the score in two places: before points are added during a run, and in
 * SetBestScore. Both report and store a higher value, but SetBestScore hands the celebration to
 * its caller while the in-run check plays it here.
 */
#include "game/scoring/ScoreManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/store/Prefs.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/flow/CONSTANT.h"
#include "game/flow/GlobalData.h"
#include "game/flow/RunLog.h"
#include "game/screens/UIHome.h"
#include "game/services/SocialService.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float CLOCK_REFRESH = 0.5f;
constexpr float CELEBRATION_THRESHOLD = 5.0f;
constexpr float BADGE_TIME = 5.0f;
constexpr float BUMP_TIME = 0.1f;
constexpr int CLOCK_BUFFER = 24;
} // namespace

void ScoreManager::Awake() {
    if (!Instance) Instance = this;
}

void ScoreManager::Update() {
    // Outside play neither the score nor the refresh timer moves, so the final value stays
    // readable for the calls that store and show it.
    if (!GlobalData::IsPlaying()) return;
    score += Time::deltaTime;
    if (RunRecord* run = RunLog::Playing()) {
        // The record follows the score every frame, not just when the clock text is redrawn.
        run->score = score;
        run->frames += 1;
    }
    dt += Time::deltaTime;
    if (dt > CLOCK_REFRESH) {
        dt = 0;
        SetScore(UIGamePlayScore.Get(), score);
    }
}

void ScoreManager::ResetScore() {
    score = 0;
    SetScore(UIGamePlayScore.Get(), 0);
}

// Splits the rounded seconds into minutes and seconds: 75.4 becomes 75, then 1 and 15, giving
// "01:15". Minutes have no upper limit, so 6000 s gives "100:00".
void ScoreManager::FormatClock(float value, char* buffer, int size) {
    // Halves round up: 12.5 s shows as 13.
    const long long whole = static_cast<long long>(std::floor(static_cast<double>(value) + 0.5));
    const long long minutes = whole / 60;
    const long long seconds = whole % 60;
    // As "%02lld:%02lld", without printf's cost twice a second: only 0..9 are short of two characters.
    char text[48];
    char* end = text;
    for (const long long part : {minutes, seconds}) {
        if (end != text) *end++ = ':';
        // A negative part gets no zero, since its minus sign already makes it two characters wide.
        if (part >= 0 && part < 10) *end++ = '0';
        end = std::to_chars(end, text + sizeof text, part).ptr;
    }
    if (size <= 0) return;
    // Text too long for the buffer is cut to leave room for the terminator. The size check above
    // must come first, because zero minus one would wrap to a huge unsigned length.
    const std::size_t length = std::min(static_cast<std::size_t>(end - text), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

void ScoreManager::SetScore(Text* text, float value) {
    if (!text) return;
    char buffer[CLOCK_BUFFER];
    FormatClock(value, buffer, CLOCK_BUFFER);
    // Short enough for the string's own buffer: no allocation.
    text->text.assign(buffer);
}

float ScoreManager::GetBestScore() {
    return Prefs::GetFloat(CONSTANT::BEST_SCORE_KEY);
}

void ScoreManager::SetBestScore(const Callback& isToCelebrate) {
    // Equalling the best is not a new best.
    if (GetBestScore() >= score) return;
    ReportScore(score);
    Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, score);
    // A new best of 5 s or less is stored and reported, but the callback stays uncalled: with a
    // best of 3, a score of 4.5 does just that.
    if (score > CELEBRATION_THRESHOLD) Invoke(isToCelebrate, true);
}

void ScoreManager::SetLastScore() {
    Prefs::SetFloat(CONSTANT::LAST_SCORE_KEY, score);
}

void ScoreManager::SetScoreToGameOverUI() {
    if (!UIHome::Instance) return;
    SetScore(UIHome::Instance->UIGameOverScore.Get(), score);
    SetScore(UIHome::Instance->UIGameOverBestScore.Get(), GetBestScore());
}

void ScoreManager::IncreaseScore(int points) {
    // The check sees the score before these points. With a best of 20 and a score of 18, adding 5
    // celebrates nothing yet; the next check finds the 23.
    CheckToShowBestScoreCelebration();
    StartTask(AddPoints(points));
}

void ScoreManager::CheckToShowBestScoreCelebration() {
    const float best = GetBestScore();
    // No best yet: a first run has nothing to beat.
    if (best == 0) return;
    // Once beaten, the stored best trails the growing score, so later calls store and report
    // again; the flag in ShowBestScoreCelebration keeps the effects from repeating.
    if (best < score) {
        ReportScore(score);
        Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, score);
        if (score > CELEBRATION_THRESHOLD) ShowBestScoreCelebration();
    }
}

void ScoreManager::ShowBestScoreCelebration() {
    if (isCelebrationShown) return;
    isCelebrationShown = true;
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->celebrate);
    if (bestScoreParticle) {
        bestScoreParticle->GetGameObject().SetActive(true);
        bestScoreParticle->Play();
    }
    StartTask(ShowNewRecord());
}

Task ScoreManager::AddPoints(int points) {
    score += static_cast<float>(points);
    // The points are already counted here, so a missing clock text costs just the display and the
    // bump.
    if (!UIGamePlayScore) co_return;
    char buffer[CLOCK_BUFFER];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(score));
    UIGamePlayScore->text.assign(buffer);
    Ref<Transform> clock = &UIGamePlayScore->GetTransform();
    Task grow = Actions::ZoomTo(clock, {1.1f, 1.1f, 0}, BUMP_TIME);
    co_await grow;
    Task shrink = Actions::ZoomTo(clock, {1, 1, 0}, BUMP_TIME);
    co_await shrink;
}

Task ScoreManager::ShowNewRecord() {
    if (!newRecord) co_return;
    newRecord->SetActive(true);
    co_await Seconds(BADGE_TIME);
    // The reference is tested again because the badge may have gone during the wait.
    if (newRecord) newRecord->SetActive(false);
}

void ScoreManager::ReportScore(float seconds) {
    // Every report to the leaderboard is in seconds (the sign-in report sends the stored best the same way);
    // the game service drops it while signed out.
    SocialService::SetScore(seconds);
}
