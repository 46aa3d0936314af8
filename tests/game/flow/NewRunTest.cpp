// A new run starts clean, whichever way it starts (play again on the menu after a game over, or a
// replay that reloads the scene): the last run's powers, its pickup spacing, a finger lifted on a
// menu and its delayed game-over steps do not reach it, and nothing outside the process opens.

#include <gtest/gtest.h>

#include "engine/tasks/Time.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/playfield/Enemy.h"
#include "game/playfield/Platform.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/ShieldMode.h"
#include "game/powerups/SlowMotion.h"
#include "game/screens/Buttons.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
// An exact binary fraction, so slow-motion times add up exactly.
constexpr float DT = 0.125f;

// PlayAgain goes through the menu in the scene that is already loaded; Replay reloads the scene.
// State kept in statics and state kept in scene objects can each survive one way and not the
// other, hence both.
enum class NextRun { PlayAgain, Replay };
// GoogleTest finds this overload through the enum's namespace and uses it to print the parameter
// in failure messages, so it has to stay in the same namespace as NextRun.
void PrintTo(NextRun how, std::ostream* out) {
    *out << (how == NextRun::PlayAgain ? "play again" : "replay");
}

// Builds on FallingFixture's quiet run, in which objects are placed by hand. A typical test uses
// up some state in one run, calls Die, then StartNextRun, and checks what the second run sees.
class NewRunFlowTest : public FallingFixture {
protected:
    // The extra frame lets the game act on the death before a test reads any state.
    void Die() {
        Player::Instance->DestroyPlayer();
        game.Step();
    }
    // Starts the next run the given way and stops its spawner.
    void StartNextRun(NextRun how) {
        if (how == NextRun::PlayAgain) {
            // Playing again needs the game-over menu, so its delay is waited out first. The replay
            // branch has no such wait and begins while the delayed game-over steps may still be
            // pending.
            game.StepSeconds(1.5f);
            ASSERT_TRUE(game.StartRun());
        } else {
            GameManager::Instance->DoReplay();
            // The explicit bool return type makes the lambda return the flag's value rather than
            // the wrapper object that holds it.
            ASSERT_TRUE(game.StepUntil([]() -> bool { return GlobalData::isInGamePlay; }, 10));
        }
        // Needed after every start, since the new run would otherwise release blocks that could
        // hit the box during a test.
        game.StopSpawning();
    }
    // A pooled object of the named template on the box, touched in the next frame's contacts.
    template <typename T> void Touch(const char* templateName) {
        Place<T>(TemplateIndex(templateName), BoxPosition());
        game.Step(1, DT);
    }
    // The box's place along the platform (its world x also moves while the platform levels out).
    static float BoxSlide() { return Player::Instance->GetTransform().LocalPosition().x; }
    static float TintAlpha() { return PowerUpManager::Instance->slowMotionPanel->color.a; }
};

// Runs the same test body for both ways of starting, with the way as the test's parameter.
class NewRunTest : public NewRunFlowTest, public ::testing::WithParamInterface<NextRun> {
protected:
    // Hides the base method of the same name, so that parameterised tests cannot pick a way by
    // accident.
    void StartNextRun() { NewRunFlowTest::StartNextRun(GetParam()); }
};

// GoogleTest accepts only letters, digits and underscores in these names, so the text from
// PrintTo, which contains a space, cannot be reused here.
std::string CaseName(const ::testing::TestParamInfo<NextRun>& info) {
    return info.param == NextRun::PlayAgain ? "PlayAgain" : "Replay";
}
} // namespace

INSTANTIATE_TEST_SUITE_P(BothWays, NewRunTest, ::testing::Values(NextRun::PlayAgain, NextRun::Replay), CaseName);

TEST_P(NewRunTest, PickupsAreSpacedFromTheStartOfTheRunNotFromTheLastRunsScore) {
    StartQuietRun();
    // A score this high would block pickups for the whole next run if the spacing were still
    // measured from it.
    ScoreManager::score = 120;
    Die();
    StartNextRun();
    EXPECT_EQ(EnemyManager::lastPowerGot, 0);
    // Past every random bar: the first release of a fresh spawn cycle is a pickup.
    Spawner().SetEnabled(true);
    // 25 is above the highest bar of 24 and more than 5 past a lastPowerGot of 0, so both gates
    // are open.
    ScoreManager::score = 25;
    const long long before = game.Counter("pickupsReleased");
    EXPECT_TRUE(game.StepUntil([&] { return game.Counter("pickupsReleased") > before; }, 30));
}

TEST_P(NewRunTest, EveryPowerEndsAtGameOverAndTheNextRunStartsWithoutOne) {
    StartQuietRun();
    // With a limit of 3, one absorbed block leaves currentHit at 2. The run therefore ends with a
    // shield that is partly used, not fresh or spent.
    PowerUpManager::Instance->currentShieldTolaranceLimit = 3;
    Touch<ShieldMode>("ShieldMode");
    Touch<Enemy>("Enemy1");
    ASSERT_EQ(Shield::currentHit, 2);
    Touch<SlowMotion>("SlowMotion");
    Touch<BulletMode>("BulletMode");
    // 16 frames of 0.125 s make 2 s: enough for the tint to build up, and short of slow motion's 5
    // s, so the power is still on when the player dies.
    game.Step(16, DT);
    ASSERT_TRUE(SlowMotion::isInSlowMotion && BulletManager::Instance);
    ASSERT_GT(TintAlpha(), 0.3f);

    Die();
    game.Step(1, DT);
    EXPECT_FALSE(Shield::isInShieldMode);
    EXPECT_EQ(Shield::currentHit, 0);
    EXPECT_FALSE(Player::Instance->shield->ActiveSelf()) << "the bubble stays on the menu";
    EXPECT_FALSE(SlowMotion::isInSlowMotion);
    EXPECT_EQ(PowerUpManager::Instance->slowMotionTimer, 0);
    EXPECT_FALSE(PowerUpManager::isInPower);

    StartNextRun();
    EXPECT_FALSE(PowerUpManager::isInPower);
    EXPECT_EQ(TintAlpha(), 0);
    EXPECT_FALSE(Shield::isInShieldMode);
    // A block on the box ends the run only if no shield absorbs it, which makes this a check of
    // behaviour and not just of flags.
    Touch<Enemy>("Enemy1");
    EXPECT_TRUE(GlobalData::isGameOver) << "no invisible shield carried over";
}

TEST_F(NewRunFlowTest, ABulletEmitterOfTheLastRunNeitherFiresNorEndsAPowerInTheNext) {
    StartQuietRun();
    Touch<BulletMode>("BulletMode");
    // Eight frames are one second, after which the emitter is still alive; the assert after the
    // restart confirms it.
    game.Step(8, DT);
    Die();
    // Play again at once, while the last run's bullets are still rising.
    GameManager::Instance->DoPlay();
    ASSERT_TRUE(game.StepUntil([]() -> bool { return GlobalData::isInGamePlay; }, 60));
    game.StopSpawning();
    ASSERT_TRUE(BulletManager::Instance);
    // The new shield sets isInPower for the new run. The old emitter is still there and must not
    // clear that flag when it ends.
    Touch<ShieldMode>("ShieldMode");
    ASSERT_TRUE(PowerUpManager::isInPower);
    // The baseline is taken once the new run is going, so any later shot can come only from the
    // old emitter.
    const long long fired = game.Counter("bulletsFired");
    ASSERT_TRUE(game.StepUntil([] { return !BulletManager::Instance; }, 240));
    EXPECT_EQ(game.Counter("bulletsFired"), fired);
    EXPECT_TRUE(PowerUpManager::isInPower) << "the old emitter's end cleared the new shield's power";
}

TEST_P(NewRunTest, SlowMotionLastsItsWholeTimeAfterOneCutShort) {
    StartQuietRun();
    Touch<SlowMotion>("SlowMotion");
    // This uses up 2 of the 5 seconds. Any of that time carried into the next run would upset the
    // exact count of 40 frames below.
    game.Step(16, DT);
    Die();
    StartNextRun();
    Touch<SlowMotion>("SlowMotion");
    // Level 0: 5 s, that is 40 frames, then over on the 41st.
    game.Step(40, DT);
    EXPECT_TRUE(SlowMotion::isInSlowMotion);
    game.Step(1, DT);
    EXPECT_FALSE(SlowMotion::isInSlowMotion);
}

TEST_P(NewRunTest, AfterTheNextDeathTheShareCardWaitsForTheGameOverMenu) {
    StartQuietRun();
    Die();
    StartNextRun();
    Die();
    // Two frames after the second death is far too early for the card. If it shows here, something
    // left over from the first death brought it up.
    game.Step(2);
    EXPECT_FALSE(game.IsActive("cropSharing")) << "shown before the game-over menu's second";
    game.StepSeconds(1.1f);
    EXPECT_TRUE(game.IsActive("cropSharing"));
}

TEST_F(NewRunFlowTest, AReplayDuringTheGameOverWaitLeavesNothingPendingForTheNextRun) {
    StartQuietRun();
    Die();
    // Half a second falls inside the one-second wait, so the game-over steps are still pending
    // when the replay begins.
    game.StepSeconds(0.5f);
    GameManager::Instance->DoReplay();
    ASSERT_TRUE(game.StepUntil([]() -> bool { return GlobalData::isInGamePlay; }, 10));
    game.StopSpawning();
    const Vector3 start = BoxPosition();
    // Longer than the half second that was left of the old wait, so a surviving step would have
    // run by now and moved the box or shown the card.
    game.StepSeconds(1.5f);
    EXPECT_FALSE(game.IsActive("cropSharing"));
    EXPECT_EQ(BoxPosition(), start) << "the box was parked at its game-over place";
}

TEST_F(NewRunFlowTest, AFingerLiftedWhilePausedIsNotHeldAfterTheResume) {
    struct Case {
        const char* name;
        // True keeps the finger down from before the pause until after the resume, the one row in
        // which the box should still move.
        bool isHeldThroughThePause;
        bool isResumedByButton;
    };
    const Case cases[] = {
        {"lifted, back key", false, false},
        {"lifted, resume button", false, true},
        {"held, back key", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new process, so no finger, pause or run from the row before can
        // influence it.
        game.NewProcess();
        game.Step();
        StartQuietRun();
        // A press near the left edge steers left, which is why the held row expects a direction of
        // -1.
        game.Press(0.1f, 0.5f);
        game.Step();
        ASSERT_TRUE(Platform::Instance->touchStarted);
        game.Back();
        game.Step();
        ASSERT_TRUE(GlobalData::isInPause);
        if (!c.isHeldThroughThePause) {
            game.Release(0.1f, 0.5f);
            game.Step();
        }
        if (c.isResumedByButton) {
            ASSERT_TRUE(game.Tap("Resume"));
        } else {
            game.Back();
            game.Step();
        }
        ASSERT_FALSE(GlobalData::isInPause);
        // Measured after the resume, so movement from before the pause does not count.
        const float x = BoxSlide();
        game.StepSeconds(0.5f);
        EXPECT_EQ(Platform::Instance->touchStarted, c.isHeldThroughThePause);
        EXPECT_EQ(Platform::Instance->playerMoveDirection, c.isHeldThroughThePause ? -1 : 0);
        // Both sides are booleans: the box must have slid left if the finger was held, and must
        // not have if it was lifted.
        EXPECT_EQ(BoxSlide() < x, c.isHeldThroughThePause);
        game.Release(0.1f, 0.5f);
        game.Step();
    }
}

TEST_F(NewRunFlowTest, TheTappedPauseButtonsFingerIsNotHeldAfterABackKeyResume) {
    StartQuietRun();
    // The tap puts a finger on the screen during the run, and the pause begins while it is being
    // handled. Resuming by key adds no new touch that could hide a finger still counted as held.
    ASSERT_TRUE(game.Tap("Pause"));
    ASSERT_TRUE(GlobalData::isInPause);
    game.Back();
    game.Step();
    const float x = BoxSlide();
    game.StepSeconds(0.5f);
    EXPECT_FALSE(Platform::Instance->touchStarted);
    EXPECT_EQ(BoxSlide(), x);
    EXPECT_FALSE(GlobalData::isGameOver);
}

TEST_F(NewRunFlowTest, TheSocialLinksAreLoggedAndCountedNotLaunched) {
    ASSERT_TRUE(Buttons::Instance);
    // With no launcher set in the engine, the three calls below can be observed only through the
    // counter.
    ASSERT_FALSE(game.engine->openUrl);
    Buttons::Instance->Rate();
    Buttons::Instance->Like();
    Buttons::Instance->Follow();
    EXPECT_EQ(game.Counter("urlsLogged"), 3);
}
