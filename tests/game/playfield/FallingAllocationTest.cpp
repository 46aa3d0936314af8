// Steady play with the field full (blocks, coins and pickups falling, slow motion switching, a
// bullet stream firing) makes no heap allocation per frame once the pools are warm.

#include <gtest/gtest.h>

#include "app/AllocationCounter.h"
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
