#pragma once
// The score of a run: the seconds the box has survived, grown while a run is played and shown on
// the gameplay panel as a minutes-and-seconds clock refreshed about twice a second. It keeps the
// best and the last score in the settings store, settles a new best at game over and plays the
// new-record celebration, at most once per run.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/toolkit/Callback.h"

class GameObject;
class ParticleSystem;
class Text;

class ScoreManager : public Behaviour {
public:
    static inline ProcessWide<Ref<ScoreManager>> Instance;
    // Seconds survived in the current run; keeps its final value after a game over until the reset.
    static inline ProcessWide<float> score = 0;
    // The in-run celebration already played in this run.
    static inline ProcessWide<bool> isCelebrationShown = false;

    // The clock on the gameplay panel.
    Ref<Text> UIGamePlayScore;
    // The in-run new-best badge, shown for 5 s by the celebration.
    Ref<GameObject> newRecord;
    Ref<ParticleSystem> bestScoreParticle;
    // Frame time since the clock was last refreshed.
    float dt = 0;

    void Awake() override;
    void Update() override;

    // Score to 0 and the clock to "00:00".
    void ResetScore();
    // Writes the score (seconds) to the text in clock form: minutes with at least two digits, ":",
    // two-digit seconds, rounded to the nearest second with halves up.
    static void SetScore(Text* text, float score);
    // The clock form of a score as SetScore writes it, into buffer (at least 16 bytes).
    static void FormatClock(float score, char* buffer, int size);
    // The stored best score, 0 when absent.
    static float GetBestScore();
    // Settles a new best at game over; calls isToCelebrate(true) when it is worth the badge (> 5 s).
    void SetBestScore(const Callback& isToCelebrate);
    // Stores the score as the last score.
    void SetLastScore();
    // Writes the score and the best into the home screen's texts; nothing without a home screen.
    void SetScoreToGameOverUI();
    // Adds whole points with a bump of the clock, after an in-run new-best check.
    void IncreaseScore(int points);
    // The in-run new-best check: stores a score above a non-zero best and celebrates it above 5 s.
    void CheckToShowBestScoreCelebration();
    // Sound, particles and the badge for 5 s; once per run.
    void ShowBestScoreCelebration();

private:
    Task AddPoints(int points);
    Task ShowNewRecord();
    // The leaderboard report of a new best (seconds); fire and forget.
    static void ReportScore(float seconds);
};
