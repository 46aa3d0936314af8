// Steady play with the field full (blocks, coins and pickups falling, slow motion switching, a
// bullet stream firing) makes no heap allocation per frame once the pools are warm.

#include <gtest/gtest.h>

#include "app/AllocationCounter.h"
#include "game/powerups/BulletManager.h"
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
