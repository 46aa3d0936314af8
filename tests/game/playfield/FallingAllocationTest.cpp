// Steady play with the field full (blocks, coins and pickups falling, slow motion switching, a
// bullet stream firing) makes no heap allocation per frame once the pools are warm, and neither do
// a game over, the menu after it and the next run's start.

#include <gtest/gtest.h>

#include "app/AllocationCounter.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/CONSTANT.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/SlowMotion.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
// Ten seconds slowed, then ten at normal speed.
void SlowMotionCycle(GameHarness& game) {
    SlowMotion::SlowDown();
    game.Step(600);
    SlowMotion::isInSlowMotion = false;
    game.Step(600);
}
} // namespace

TEST_F(FallingFixture, ABusyFieldMakesNoAllocationPerFrameOnceWarm) {
    ASSERT_TRUE(game.StartRun());
    Player::Instance->GetGameObject().GetComponent<BoxCollider2D>()->enabled = false;
    PowerUpManager& powers = *PowerUpManager::Instance;
    // A stream that outlasts the test, cloned the way the bullet pickup clones it, and a slow
    // motion that only the test switches off.
    powers.currentBulletLimit = 1000000;
    powers.currentSlowMotionPower = 1000;
    PowerUpManager::isInPower = true;
    game.engine->Instantiate(powers.bulletManagerTemplate);
    SlowMotionCycle(game);
    SlowMotionCycle(game);
    ASSERT_TRUE(BulletManager::Instance);

    const long long released = game.Counter("blocksReleased");
    const long long fired = game.Counter("bulletsFired");
    const std::size_t pool = Spawner().enemyList.size();
    const uint64_t before = AllocationCounter::Count();
    SlowMotionCycle(game);
    const uint64_t allocations = AllocationCounter::Count() - before;
    EXPECT_GT(game.Counter("blocksReleased"), released);
    EXPECT_GT(game.Counter("bulletsFired"), fired);
    // A rare new high of objects in the air may still grow a pool or a contact list by one step;
    // anything allocating per frame would show over a thousand here.
    EXPECT_LE(Spawner().enemyList.size(), pool + 1);
    EXPECT_LE(allocations, 20u) << "over 1200 frames";
}

// After the scene's first frame every pool is as large as play can need: slow motion piling blocks
// up, bullet pickups one after another (each takes an emitter) and bullets breaking blocks allocate
// nothing, and no pool grows.
TEST_F(FallingFixture, StreamsOfBulletsAndSlowMotionAllocateNothingOnceTheSceneStarted) {
    const std::size_t pooled = Spawner().enemyList.size();
    ASSERT_TRUE(game.StartRun());
    Player::Instance->GetGameObject().GetComponent<BoxCollider2D>()->enabled = false;
    PowerUpManager& powers = *PowerUpManager::Instance;
    ASSERT_EQ(powers.bulletManagers.size(), 1u) << "the first emitter is made before play";
    powers.currentBulletLimit = 20;
    powers.currentSlowMotionPower = 1000;
    const int pickup = TemplateIndex("BulletMode");
    ASSERT_GE(pickup, 0);
    int streams = 0;
    // Takes a bullet pickup whenever no power is on, the way the box does.
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            if (!PowerUpManager::isInPower) {
                BulletMode& bullets = Place<BulletMode>(pickup, BoxPosition() + Vector3{0, 2, 0});
                Player::Instance->OnTriggerEnter2D(bullets.GetGameObject());
                streams += 1;
            }
            game.Step();
        }
    };
    // The report's warm-up: a run's first 120 frames.
    play(120);
    const long long shot = game.Counter("blocksShot");
    const uint64_t before = AllocationCounter::Count();
    SlowMotion::isInSlowMotion = true;
    play(900);
    SlowMotion::isInSlowMotion = false;
    play(600);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u) << "over 1500 frames";
    EXPECT_GE(streams, 4);
    EXPECT_GT(game.Counter("blocksShot"), shot);
    EXPECT_EQ(Spawner().enemyList.size(), pooled);
    EXPECT_EQ(powers.bulletManagers.size(), 1u);
}

// A whole turn of the game after the first run's warm-up, with blocks falling: the box hit by a
// block, the game-over menu with the box in the character's picture, the first best score of a
// fresh store, Play tapped on the menu that came back, and the next run through its own warm-up:
// no frame allocates. The best is on disk at the end of the game-over frame.
TEST_F(FallingFixture, AGameOverAndTheNextRunsStartAllocateNothing) {
    ASSERT_TRUE(game.Tap("playButton"));
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    BoxCollider2D& box = *Player::Instance->GetGameObject().GetComponent<BoxCollider2D>();
    box.enabled = false;
    game.Step(120);
    ASSERT_FALSE(Prefs::HasKey(CONSTANT::BEST_SCORE_KEY)) << "a fresh store has no best yet";

    uint64_t before = AllocationCounter::Count();
    game.Step(300);
    box.enabled = true;
    Place<FallingObject>(BLOCK, BoxPosition());
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isGameOver.Get(); }, 5));
    EXPECT_EQ(AllocationCounter::Count() - before, 0u) << "from the warm run to its game over";

    const float best = ScoreManager::GetBestScore();
    EXPECT_GT(best, 6.9f);
    {
        SettingsStore disk(game.engine->Settings().File());
        EXPECT_EQ(disk.GetFloat(CONSTANT::BEST_SCORE_KEY), best);
    }

    before = AllocationCounter::Count();
    ASSERT_TRUE(game.StepUntilHomeMenuIsBack());
    ASSERT_TRUE(game.Tap("playButton"));
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    box.enabled = false;
    game.Step(300);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u) << "from the game-over menu into the next run";
    EXPECT_EQ(game.Counter("runs"), 2);
    EXPECT_GT(game.Counter("blocksReleased"), 0);
}

// On the desktop the arrows tilt the platform in a run, and the keyboard's focus looks for the
// buttons in reach at each arrow: once both ways were pressed, no press allocates.
TEST_F(FallingFixture, ArrowKeysInARunAllocateNothing) {
    ASSERT_TRUE(game.StartRun());
    Player::Instance->GetGameObject().GetComponent<BoxCollider2D>()->enabled = false;
    const auto press = [&](Key key) {
        Input::QueueKeyDown(key);
        game.Step(10);
        Input::QueueKeyUp(key);
        game.Step(10);
    };
    press(Key::Left);
    press(Key::Right);
    game.Step(120);
    const uint64_t before = AllocationCounter::Count();
    for (int i = 0; i < 10; ++i) {
        press(Key::Left);
        press(Key::Right);
    }
    EXPECT_EQ(AllocationCounter::Count() - before, 0u) << "over 20 presses";
}
