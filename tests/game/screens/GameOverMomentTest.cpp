// The end of a run on the real scene: the run's readouts fade while their panel lingers, the score counts up on the
// returning menu to exactly its value, and a new best's badge and fanfare come after the count.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/Player.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/GameOverMoment.h"
#include "game/screens/HudFade.h"
#include "game/screens/UIHome.h"
#include "tests/support/GameHarness.h"

namespace {
// Kills the player in a live game and watches what the menu, the badge, the fanfare and the run's
// clock do over the following seconds. Runs are played with spawning stopped, so only the forced
// death ends them. Waits are built from the game's own timing constants where the exact moment
// matters, and the score is compared as the text FormatClock gives.
class GameOverMomentTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        SoundManager::isSound = true;
    }
    std::string ScoreShown() const { return UIHome::Instance->UIGameOverScore->text; }
    static std::string Clock(float score) {
        char clock[16];
        ScoreManager::FormatClock(score, clock, sizeof clock);
        return clock;
    }
    // A run of this many seconds with nothing falling, ended by a block.
    void RunAndDie(float seconds) {
        game.StopSpawning();
        ASSERT_TRUE(game.StartRun());
        // Stopped a second time in case starting the run switched spawning back on.
        game.StopSpawning();
        game.StepSeconds(seconds);
        Player::Instance->DestroyPlayer();
        // One frame lets the game react to the death, so callers see the menu before the count has
        // moved.
        game.Step();
    }
    GameHarness game;
};
} // namespace

TEST_F(GameOverMomentTest, TheScoreCountsUpOnceTheMenuIsBackAndANewBestIsCelebratedAfterIt) {
    RunAndDie(7.0f);
    const float final = ScoreManager::score;
    ASSERT_GT(final, 5.0f);
    ASSERT_TRUE(UIHome::Instance);
    EXPECT_EQ(ScoreShown(), Clock(0)) << "the count starts from zero";
    EXPECT_FALSE(UIHome::Instance->newRecord->ActiveSelf()) << "the badge waits for the count";

    // Lands halfway through the count, where the text must be neither the first value nor the
    // last.
    game.StepSeconds(GameOverMoment::MENU_RETURN_SECONDS + GameOverMoment::COUNT_SECONDS * 0.5f);
    const std::string midway = ScoreShown();
    EXPECT_NE(midway, Clock(0));
    EXPECT_NE(midway, Clock(final));

    // With the half already spent this makes 1.1 times the count, just past its end.
    game.StepSeconds(GameOverMoment::COUNT_SECONDS * 0.6f);
    EXPECT_EQ(ScoreShown(), Clock(final));
    EXPECT_TRUE(UIHome::Instance->newRecord->ActiveSelf());
    EXPECT_TRUE(SoundManager::Instance->celebrate->IsPlaying());
}

TEST_F(GameOverMomentTest, NoBadgeAndNoFanfareWithoutANewBest) {
    RunAndDie(7.0f);
    game.StepSeconds(3.0f);
    game.Tap("playButton");
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    game.StopSpawning();
    // About two seconds of play cannot beat the seven of the first run, so no new best is set.
    game.StepSeconds(2.0f);
    // Silences a fanfare left from the first run, which would otherwise fail the last check.
    SoundManager::Instance->celebrate->Stop();
    Player::Instance->DestroyPlayer();
    game.StepSeconds(GameOverMoment::MENU_RETURN_SECONDS + GameOverMoment::COUNT_SECONDS + 0.2f);
    EXPECT_EQ(ScoreShown(), Clock(ScoreManager::score));
    EXPECT_FALSE(UIHome::Instance->newRecord->ActiveSelf());
    EXPECT_FALSE(SoundManager::Instance->celebrate->IsPlaying());
}

TEST_F(GameOverMomentTest, TheRunsReadoutsFadeOutAndAreWholeAgainNextRun) {
    game.StopSpawning();
    ASSERT_TRUE(game.StartRun());
    const Text* clock = game.Find("UIGamePlayScore")->GetComponent<Text>();
    const float shown = clock->color.a;
    ASSERT_GT(shown, 0.0f);
    Player::Instance->DestroyPlayer();
    game.StepSeconds(HudFade::FADE_SECONDS + 0.05f);
    // The panel must still be up, or the zero alpha would not prove a fade.
    ASSERT_TRUE(game.IsActive("UIGamePlay"));
    EXPECT_EQ(clock->color.a, 0.0f);

    game.StepSeconds(2.0f);
    game.Tap("playButton");
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    EXPECT_EQ(clock->color.a, shown);
}
