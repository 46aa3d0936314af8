// The run controller on the real scene: the states a run moves through, the pause guards, play
// again after a game over and replay by scene reload.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/store/Prefs.h"
#include "engine/tasks/Time.h"
#include "game/audio/SoundManager.h"
#include "game/flow/CONSTANT.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/Platform.h"
#include "game/playfield/Player.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/UI.h"
#include "tests/support/GameHarness.h"

namespace {
// A snapshot of the three class-wide run flags. Comparing them as a whole catches a flag that was
// left set as well as one that is missing.
struct Flags {
    bool inGamePlay, gameOver, inPause;
    bool operator==(const Flags&) const = default;
};
Flags Now() {
    return {GlobalData::isInGamePlay, GlobalData::isGameOver, GlobalData::isInPause};
}
constexpr Flags HOME{false, false, false};
constexpr Flags PLAYING{true, false, false};
// Pausing adds to the running state and does not replace it: a paused run still counts as in game
// play.
constexpr Flags PAUSED{true, false, true};
constexpr Flags OVER{false, true, false};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        ASSERT_TRUE(GameManager::Instance);
        manager = GameManager::Instance.Get();
    }
    // Kills the player and gives the game over one frame. A failed assertion here leaves only this
    // helper, so the calling test would carry on.
    void Die() {
        ASSERT_TRUE(Player::Instance);
        Player::Instance->DestroyPlayer();
        game.Step();
    }
    GameHarness game;
    // Borrowed from the scene of SetUp. After a replay or a new process go through
    // GameManager::Instance instead.
    GameManager* manager = nullptr;
};
} // namespace

TEST_F(GameManagerTest, TheSceneStartsOnTheHomeMenu) {
    EXPECT_EQ(Now(), HOME);
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_EQ(ScoreManager::score, 0);
}

TEST_F(GameManagerTest, PlayWaitsForTheHomeMenuToHideAndPausingMeanwhileDoesNothing) {
    manager->DoPlay();
    game.Step();
    // DoPlay only sets the menu moving. The flags change once it is hidden, so for these frames
    // the state is still HOME and DoPause finds no run to pause.
    EXPECT_EQ(Now(), HOME);
    manager->DoPause();
    EXPECT_EQ(Now(), HOME);
    EXPECT_EQ(Time::timeScale, 1);
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    EXPECT_EQ(Now(), PLAYING);
    EXPECT_FALSE(game.IsActive("UIHome"));
    EXPECT_EQ(game.Counter("runs"), 1);
    // A run begun from the home menu shows the hints.
    ASSERT_TRUE(UI::Instance);
    EXPECT_TRUE(UI::Instance->tutorial && UI::Instance->tutorial->ActiveSelf());
}

TEST_F(GameManagerTest, TappingPlayStartsARunAndTheMenuComesBackAfterItForTheNextOne) {
    ASSERT_TRUE(game.Tap("playButton"));
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    game.StopSpawning();
    Die();
    // The home menu slides back in a second after the game over; Play then starts the next run.
    ASSERT_TRUE(game.StepUntilHomeMenuIsBack());
    ASSERT_TRUE(game.Tap("playButton"));
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    EXPECT_EQ(game.Counter("runs"), 2);
}

TEST_F(GameManagerTest, PauseAndResumeDriveTheTimeScaleAndThePausePanel) {
    ASSERT_TRUE(game.StartRun());
    game.StopSpawning();
    manager->DoPause();
    EXPECT_EQ(Now(), PAUSED);
    EXPECT_EQ(Time::timeScale, 0);
    ASSERT_TRUE(UI::Instance->UIPause);
    EXPECT_TRUE(UI::Instance->UIPause->ActiveSelf());
    manager->DoResume();
    EXPECT_EQ(Now(), PLAYING);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(UI::Instance->UIPause->ActiveSelf());
    // Resume has no guard: on the home menu it only restates the running state.
    game.NewProcess();
    game.Step();
    // The process was replaced, so the fixture's manager pointer must not be used here.
    GameManager::Instance->DoResume();
    EXPECT_EQ(Now(), HOME);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(GameManagerTest, GameOverSettlesTheRunAndPausingAfterItDoesNothing) {
    ASSERT_TRUE(game.StartRun());
    game.StopSpawning();
    // The score grows by about one per second of play, so these two seconds give the 2.0 expected
    // below.
    game.StepSeconds(2);
    Die();
    EXPECT_EQ(Now(), OVER);
    EXPECT_EQ(game.Counter("deaths"), 1);
    EXPECT_TRUE(game.IsActive("UIHome"));
    // Two seconds of play on a fresh store: the run is both the last score and the first best.
    EXPECT_NEAR(ScoreManager::score, 2.0f, 0.1f);
    EXPECT_NEAR(Prefs::GetFloat(CONSTANT::LAST_SCORE_KEY), ScoreManager::score, 1e-6f);
    EXPECT_NEAR(ScoreManager::GetBestScore(), ScoreManager::score, 1e-6f);
    manager->DoPause();
    EXPECT_EQ(Now(), OVER);
    EXPECT_EQ(Time::timeScale, 1);
    // A second death request in the same run does nothing.
    Player::Instance->DestroyPlayer();
    // The count is still 1 from the first death, so neither the counter nor the game over runs
    // twice.
    EXPECT_EQ(game.Counter("deaths"), 1);
}

TEST_F(GameManagerTest, PlayAgainAfterAGameOverResetsTheRunAndSlidesTheBoxBack) {
    ASSERT_TRUE(game.StartRun());
    game.StopSpawning();
    game.StepSeconds(3);
    Die();
    // Raised by hand so that the check after DoPlay proves a reset and not just an untouched
    // default.
    ScoreManager::isCelebrationShown = true;
    // The game-over menu parks the box a second later.
    game.StepSeconds(1.5f);
    Player& player = *Player::Instance;
    EXPECT_NEAR(player.GetTransform().Position().x, player.gameOverPosition.x, 1e-4f);
    EXPECT_NEAR(player.GetTransform().Position().y, player.gameOverPosition.y, 1e-4f);

    // Puts the box at x = 1 to make the slide measurable: after 0.15 s it must still be on its
    // way, and after 0.35 s it must have reached the play position.
    player.GetTransform().SetLocalPosition({1.0f, player.gamePlayPosition.y, 0});
    manager->DoPlay();
    // No frame has passed since DoPlay, so these resets happen within the call. Only the entry
    // into game play waits for the menu.
    EXPECT_FALSE(GlobalData::isGameOver);
    EXPECT_EQ(ScoreManager::score, 0);
    EXPECT_FALSE(ScoreManager::isCelebrationShown);
    EXPECT_TRUE(player.IsAlive());
    EXPECT_EQ(EnemyManager::lastPowerGot, 0) << "pickups are spaced from the run's own start";
    game.StepSeconds(0.15f);
    EXPECT_GT(player.GetTransform().LocalPosition().x, 0.1f);
    game.StepSeconds(0.2f);
    EXPECT_NEAR(player.GetTransform().LocalPosition().x, player.gamePlayPosition.x, 1e-4f);
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    EXPECT_EQ(game.Counter("runs"), 2);
}

TEST_F(GameManagerTest, ReplayReloadsTheSceneAndStartsARunWithoutMenuOrHints) {
    ASSERT_TRUE(game.StartRun());
    Die();
    manager->DoReplay();
    game.Step(2);
    EXPECT_NE(GameManager::Instance.Get(), manager);
    EXPECT_EQ(Now(), PLAYING);
    // This class-wide flag outlives a scene reload, so it has to be down again once the run is
    // going.
    EXPECT_FALSE(GameManager::isToStartGame);
    EXPECT_FALSE(game.IsActive("UIHome"));
    ASSERT_TRUE(UI::Instance);
    EXPECT_FALSE(UI::Instance->tutorial && UI::Instance->tutorial->ActiveSelf());
}

TEST_F(GameManagerTest, AReloadWhilePausedKeepsThePauseAndTheTimeScale) {
    ASSERT_TRUE(game.StartRun());
    manager->DoPause();
    manager->DoReplay();
    game.Step(3);
    // The pause flag and the time scale are class-wide, so the new scene inherits both and stands
    // still until DoResume is called on its own manager.
    EXPECT_TRUE(GlobalData::isInPause);
    EXPECT_EQ(Time::timeScale, 0);
    GameManager::Instance->DoResume();
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(GameManagerTest, GameOverWithMusicOnGlidesTheMusicDownAndStopsItSilently) {
    ASSERT_TRUE(SoundManager::Instance && SoundManager::isMusic);
    SoundManager& sound = *SoundManager::Instance;
    ASSERT_TRUE(game.StartRun());
    game.StopSpawning();
    EXPECT_TRUE(sound.bgSound->IsPlaying());
    // A baseline, so that only a play caused by this game over would show.
    const int gameOverSounds = sound.gameOver->PlayCount();
    Die();
    game.StepSeconds(0.5f);
    EXPECT_EQ(sound.bgSound->Pitch(), 0);
    EXPECT_FALSE(sound.bgSound->IsPlaying());
    EXPECT_EQ(sound.gameOver->PlayCount(), gameOverSounds);
}

TEST_F(GameManagerTest, GameOverWithMusicOffPlaysTheGameOverSound) {
    // A stored 1 means music off. The new process is what loads it into the flag, and the
    // assertion below makes sure that it did.
    Prefs::SetInt(SoundManager::IS_MUSIC, 1);
    game.NewProcess();
    game.Step();
    ASSERT_TRUE(SoundManager::Instance);
    ASSERT_FALSE(SoundManager::isMusic);
    ASSERT_TRUE(game.StartRun());
    EXPECT_FALSE(SoundManager::Instance->bgSound->IsPlaying());
    Player::Instance->DestroyPlayer();
    // No step lies between the death and this check: the clip starts within DestroyPlayer itself.
    EXPECT_EQ(SoundManager::Instance->gameOver->PlayCount(), 1);
}

TEST_F(GameManagerTest, GameOverForgetsAFingerStillDown) {
    ASSERT_TRUE(game.StartRun());
    game.StopSpawning();
    game.Press(0.8f, 0.5f);
    game.Step();
    ASSERT_TRUE(Platform::Instance->touchStarted);
    Die();
    // The finger was never released, so it is the game over that cleared the flag and not a touch
    // event.
    EXPECT_FALSE(Platform::Instance->touchStarted);
}
