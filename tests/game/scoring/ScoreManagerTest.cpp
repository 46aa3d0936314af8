// The time score: the clock form, growth only in play, best and last score and the celebration.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/flow/CONSTANT.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/GameHarness.h"

namespace {
// Sets the static score by hand, or lets frames raise it, and checks the clock text, the stored
// best and last scores and the celebration. The score is compared with the best kept in Prefs, so
// most tests write both before they call the manager. The callback given to SetBestScore tells
// whether a new best was celebrated, while IncreaseScore shows its own badge and plays a sound.
// The fixture steps one frame first, because the manager has to exist before its pointer is taken.
std::string Clock(float seconds) {
    char buffer[24];
    ScoreManager::FormatClock(seconds, buffer, sizeof buffer);
    return buffer;
}

class ScoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        ASSERT_TRUE(ScoreManager::Instance);
        scores = ScoreManager::Instance.Get();
    }
    // Gives 0 when there is no sound manager or clip, so tests should compare counts before and
    // after.
    int CelebrationSounds() const {
        return SoundManager::Instance && SoundManager::Instance->celebrate
                   ? SoundManager::Instance->celebrate->PlayCount()
                   : 0;
    }
    GameHarness game;
    ScoreManager* scores = nullptr;
};
} // namespace

// The seconds are rounded before they are split into minutes: 59.6 becomes 60 and reads "01:00",
// never "00:60". Minutes are not capped or turned into hours, so 6000 s reads "100:00".
TEST(ScoreClockTest, RoundsToTheNearestSecondAndGrowsPastTwoMinuteDigits) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},     {12.5f, "00:13"},  {59.4f, "00:59"}, {59.6f, "01:00"},
        {65.2f, "01:05"}, {599.5f, "10:00"}, {6000, "100:00"}, {3599.4f, "59:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Clock(seconds), text) << seconds;
}

TEST_F(ScoreManagerTest, ScoreGrowsOnlyInPlayAndTheClockRefreshesTwiceASecond) {
    game.Step(30);
    EXPECT_EQ(ScoreManager::score, 0);
    ASSERT_TRUE(game.StartRun());
    // Sixty frames make about one second. The tolerance of 0.05 s leaves room for about three
    // frames around the start of the run.
    game.Step(60);
    EXPECT_NEAR(ScoreManager::score, 1.0f, 0.05f);
    ASSERT_TRUE(scores->UIGamePlayScore);
    EXPECT_EQ(scores->UIGamePlayScore->text, "00:01");

    GameManager::Instance->DoPause();
    const float paused = ScoreManager::score;
    // A copy of the text, so a later change of the label cannot change the expected value as well.
    const std::string shown = scores->UIGamePlayScore->text;
    game.Step(120);
    EXPECT_EQ(ScoreManager::score, paused);
    EXPECT_EQ(scores->UIGamePlayScore->text, shown);
}

TEST_F(ScoreManagerTest, AnEqualScoreIsNoNewBest) {
    Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, 12.0f);
    ScoreManager::score = 12.0f;
    bool celebrated = false;
    scores->SetBestScore([&](bool) { celebrated = true; });
    EXPECT_FALSE(celebrated);
    EXPECT_EQ(ScoreManager::GetBestScore(), 12.0f);
}

TEST_F(ScoreManagerTest, ANewBestIsStoredAndCelebratedOnlyAboveFiveSeconds) {
    const std::pair<float, bool> cases[] = {{3.0f, false}, {5.0f, false}, {5.01f, true}, {7.0f, true}};
    for (const auto& [score, isCelebrated] : cases) {
        // Clearing the best makes each score a new best, so only the five-second limit decides
        // about the celebration. Exactly 5.0 is stored but not celebrated.
        Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, 0);
        ScoreManager::score = score;
        bool celebrated = false;
        scores->SetBestScore([&](bool) { celebrated = true; });
        EXPECT_EQ(ScoreManager::GetBestScore(), score);
        EXPECT_EQ(celebrated, isCelebrated) << score;
    }
}

TEST_F(ScoreManagerTest, LastScoreHoldsEveryFinishedRunAlsoBelowTheBest) {
    Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, 30.0f);
    ScoreManager::score = 4.0f;
    scores->SetBestScore(nullptr);
    scores->SetLastScore();
    EXPECT_EQ(Prefs::GetFloat(CONSTANT::LAST_SCORE_KEY), 4.0f);
    EXPECT_EQ(ScoreManager::GetBestScore(), 30.0f);
}

// With a best of 0 there is no record to beat, so even 20 points, well above the five-second
// limit, neither store a best nor celebrate.
TEST_F(ScoreManagerTest, IncreaseScoreWithNoBestAddsPointsAndNeverCelebrates) {
    ScoreManager::score = 20.0f;
    scores->IncreaseScore(3);
    game.Step();
    EXPECT_EQ(ScoreManager::score, 23.0f);
    EXPECT_EQ(ScoreManager::GetBestScore(), 0.0f);
    EXPECT_FALSE(ScoreManager::isCelebrationShown);
    // The plain number first; the half-second refresh puts the clock back during play.
    EXPECT_EQ(scores->UIGamePlayScore->text, "23");
}

// Each call first stores the current score if it beats the best, then adds the points. From 8 the
// three calls store 8, 10 and 12 while the score goes to 10, 12 and 14, so the best ends one step
// behind.
TEST_F(ScoreManagerTest, IncreaseScoreStoresTheScoreBeforeThePointsAndCelebratesOncePerRun) {
    Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, 6.0f);
    ScoreManager::score = 8.0f;
    const int soundsBefore = CelebrationSounds();
    scores->IncreaseScore(2);
    EXPECT_EQ(ScoreManager::GetBestScore(), 8.0f);
    EXPECT_TRUE(ScoreManager::isCelebrationShown);
    ASSERT_TRUE(scores->newRecord);
    EXPECT_TRUE(scores->newRecord->ActiveSelf());
    scores->IncreaseScore(2);
    scores->IncreaseScore(2);
    game.Step();
    EXPECT_EQ(ScoreManager::score, 14.0f);
    EXPECT_EQ(ScoreManager::GetBestScore(), 12.0f);
    ASSERT_TRUE(SoundManager::isSound) << "a fresh store starts with sound on";
    EXPECT_EQ(CelebrationSounds(), soundsBefore + 1) << "one fanfare for the run, not one per point";
    // The badge goes after five seconds of frame time.
    game.StepSeconds(5.1f);
    EXPECT_FALSE(scores->newRecord->ActiveSelf());
}
