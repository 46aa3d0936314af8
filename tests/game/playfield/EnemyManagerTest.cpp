// The spawner: when it releases, what it releases (blocks, a coin after every 25 blocks, pickups
// gated by the score), and the falling motion shared by everything it releases.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/SlowMotion.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
// One release per frame at this frame time (the normal interval is 0.2 s).
constexpr float RELEASE_EVERY_FRAME = 0.25f;

// Tests control the spawner through the frame time: at 0.25 s a frame the timer passes the 0.2 s
// interval every frame, so a number of frames is also a number of releases. Results are read
// mostly from the harness counters.
class EnemyManagerTest : public FallingFixture {
protected:
    // Blocks, coins and pickups share one timer, so their sum tells how often it fired, whatever
    // came out.
    long long Released() const {
        return game.Counter("blocksReleased") + game.Counter("coinsReleased") + game.Counter("pickupsReleased");
    }
    // Nothing the spawner releases can touch the box, and the score stays where the test puts it.
    void KeepBoxAndScoreStill() {
        Player::Instance->GetGameObject().GetComponent<BoxCollider2D>()->enabled = false;
        ScoreManager::Instance->SetEnabled(false);
    }
};
} // namespace

TEST_F(EnemyManagerTest, TheFirstRunReleasesOnItsFirstFrameAndALaterRunContinuesTheTimer) {
    ASSERT_TRUE(game.StartRun());
    // Starting the run releases nothing by itself; the first object comes with the frame after it.
    EXPECT_EQ(Released(), 0);
    game.Step();
    EXPECT_EQ(Released(), 1);

    game.Step(5);
    const float carried = Spawner().deltaTime;
    // A remainder above zero is needed for the later checks to mean anything: with zero, a timer
    // that was kept and one that was reset to zero would look the same.
    ASSERT_GT(carried, 0.0f);
    Player::Instance->DestroyPlayer();
    game.Step(120);
    EXPECT_EQ(Spawner().deltaTime, carried) << "the spawner idles between runs";

    const long long before = Released();
    ASSERT_TRUE(game.StartRun());
    EXPECT_EQ(Spawner().deltaTime, carried);
    // The carried time plus one frame does not pass the interval, so nothing may come out here,
    // whereas a timer set back to 1 would release at once.
    game.Step();
    EXPECT_EQ(Released(), before) << "a later run does not restart the timer at 1";
}

TEST_F(EnemyManagerTest, ReleasesComeOnlyOnceTheTimerExceedsTheIntervalStrictly) {
    ASSERT_TRUE(game.StartRun());
    KeepBoxAndScoreStill();
    // At 0.1 s a frame the timer reads exactly 0.2 after two frames, which is not past the interval.
    std::vector<long long> counts;
    // The first frame releases because the timer starts at 1. Frames 2 and 3 bring it to 0.1 and
    // 0.2, which is not enough; frame 4 reaches 0.3 and releases, and frame 7 does the same after
    // the next three.
    for (int frame = 0; frame < 7; ++frame) {
        game.Step(1, 0.1f);
        counts.push_back(Released());
    }
    EXPECT_EQ(counts, (std::vector<long long>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(EnemyManagerTest, PickupsAreGatedByTheLastPowerTheActivePowerAndAFreshRandomBar) {
    struct Case {
        const char* what;
        float lastPowerGot;
        bool isInPower;
        float score;
        // The expected fraction of releases that are pickups, from 0 for none to 1 for all.
        double pickupShare;
    };
    // R is drawn from 5 to 24 at each test: 1 in 20 below 5.5, 10 in 20 below 14.5, 19 in 20 below 24.
    const Case cases[] = {
        {"a fresh process at a score of 5", 0, false, 5.0f, 0},
        {"the bar is at least 5", -10, false, 5.0f, 0},
        {"only a bar of 5 lies below 5.5", -10, false, 5.5f, 0.05},
        {"a fresh bar each time", -10, false, 14.5f, 0.5},
        {"only a bar of 24 lies above 24", -10, false, 24.0f, 0.95},
        {"every bar lies below 24.5", -10, false, 24.5f, 1},
        {"while a power is active", -10, true, 30.0f, 0},
        {"not more than 5 past the last power", 20, false, 24.9f, 0},
        {"just more than 5 past the last power", 20, false, 25.1f, 1},
    };
    ASSERT_TRUE(game.StartRun());
    KeepBoxAndScoreStill();
    constexpr int RELEASES = 2000;
    for (const Case& c : cases) {
        const long long pickupsBefore = game.Counter("pickupsReleased");
        const long long releasedBefore = Released();
        for (int i = 0; i < RELEASES; ++i) {
            // All three values are set again before every frame, because a released pickup
            // overwrites lastPowerGot with the score and would shut the gate for the frames after
            // it.
            EnemyManager::lastPowerGot = c.lastPowerGot;
            PowerUpManager::isInPower = c.isInPower;
            ScoreManager::score = c.score;
            game.Step(1, RELEASE_EVERY_FRAME);
        }
        // Confirms one release per frame, without which dividing by RELEASES would not give a
        // share.
        ASSERT_EQ(Released() - releasedBefore, RELEASES) << c.what;
        const double share = double(game.Counter("pickupsReleased") - pickupsBefore) / RELEASES;
        // Five standard deviations: wide enough never to flake, narrow enough to tell 19 in 20 from all.
        const double tolerance = 5 * std::sqrt(c.pickupShare * (1 - c.pickupShare) / RELEASES);
        EXPECT_NEAR(share, c.pickupShare, tolerance) << c.what;
    }
    EnemyManager::lastPowerGot = 0;
    PowerUpManager::isInPower = false;
    ScoreManager::score = 30;
    // 30 is above every bar and more than 5 past 0, so this one release is certain to be a pickup.
    game.Step(1, RELEASE_EVERY_FRAME);
    EXPECT_EQ(EnemyManager::lastPowerGot, 30.0f) << "a released pickup marks the score";
}

TEST_F(EnemyManagerTest, ARunAfterAnotherSpacesItsPickupsFromItsOwnStart) {
    ASSERT_TRUE(game.StartRun());
    KeepBoxAndScoreStill();
    ScoreManager::score = 30;
    Player::Instance->DestroyPlayer();
    game.Step(120);
    ASSERT_TRUE(game.StartRun());
    // Both values must be back at zero: the spacing is measured from lastPowerGot, and a stale 30
    // would hold back the pickup expected at 25.1 below.
    ASSERT_EQ(EnemyManager::lastPowerGot, 0.0f);
    ASSERT_EQ(ScoreManager::score, 0.0f);

    const long long before = game.Counter("pickupsReleased");
    for (int i = 0; i < 100; ++i) {
        // 4.9 lies below the lowest bar of 5 and within 5 of the run's start, so none of the 100
        // releases may be a pickup.
        ScoreManager::score = 4.9f;
        game.Step(1, RELEASE_EVERY_FRAME);
    }
    EXPECT_EQ(game.Counter("pickupsReleased"), before);
    // 25.1 clears the highest bar of 24 and the spacing of 5, so the very next release has to be a
    // pickup.
    ScoreManager::score = 25.1f;
    game.Step(1, RELEASE_EVERY_FRAME);
    EXPECT_EQ(game.Counter("pickupsReleased"), before + 1);
}

TEST_F(EnemyManagerTest, ACoinFollowsEvery25BlocksAndPickupsInBetweenDoNotCount) {
    ASSERT_TRUE(game.StartRun());
    KeepBoxAndScoreStill();
    // A score of zero keeps pickups out, leaving just blocks and coins to count.
    ScoreManager::score = 0;
    game.Step(25, RELEASE_EVERY_FRAME);
    EXPECT_EQ(game.Counter("blocksReleased"), 25);
    EXPECT_EQ(game.Counter("coinsReleased"), 0);
    // The coin takes the 26th release for itself: the block count stays at 25.
    game.Step(1, RELEASE_EVERY_FRAME);
    EXPECT_EQ(game.Counter("coinsReleased"), 1);
    EXPECT_EQ(game.Counter("blocksReleased"), 25);
    // The counter alone would not show that a coin is on the field, so the spawner's own list is
    // searched for an active one.
    const bool coinInPlay =
        std::any_of(Spawner().enemyList.begin(), Spawner().enemyList.end(),
                    [](const Ref<GameObject>& o) { return o && o->ActiveSelf() && o->GetComponent<Coin>(); });
    EXPECT_TRUE(coinInPlay);

    // 10 blocks, one pickup, then 15 more blocks make 25 blocks in 26 releases. If the pickup
    // counted as a block, the coin would already come within those last 15 frames and the check
    // for one coin would fail.
    game.Step(10, RELEASE_EVERY_FRAME);
    EnemyManager::lastPowerGot = 0;
    ScoreManager::score = 24.5f;
    game.Step(1, RELEASE_EVERY_FRAME);
    ASSERT_EQ(game.Counter("pickupsReleased"), 1);
    ScoreManager::score = 0;
    game.Step(15, RELEASE_EVERY_FRAME);
    EXPECT_EQ(game.Counter("coinsReleased"), 1);
    game.Step(1, RELEASE_EVERY_FRAME);
    EXPECT_EQ(game.Counter("coinsReleased"), 2);
    EXPECT_EQ(game.Counter("blocksReleased"), 50);
}

TEST_F(EnemyManagerTest, EveryReleaseAppearsOnTheSpawnLineWithinTheScreen) {
    ASSERT_TRUE(game.StartRun());
    KeepBoxAndScoreStill();
    const float line = Spawner().GetTransform().Position().y;
    for (int i = 0; i < 60; ++i) {
        game.Step(1, RELEASE_EVERY_FRAME);
        // The newest release is the active object nearest the line (it has fallen for one frame).
        float highest = -100, x = 0;
        for (const auto& object : Spawner().enemyList)
            if (object && object->ActiveSelf() && object->transform.Position().y > highest) {
                highest = object->transform.Position().y;
                x = object->transform.Position().x;
            }
        // An upper bound and not an equality, because the object has already fallen for a frame by
        // the time it is read.
        ASSERT_LE(highest, line);
        ASSERT_LE(std::fabs(x), CameraService::screenWidth);
    }
}

TEST_F(EnemyManagerTest, AReleasedBlockDrawsFromTheTablesAndComesBackOpaqueAtUnitScale) {
    StartQuietRun();
    const EnemyManager& spawner = Spawner();
    for (int i = 0; i < 40; ++i) {
        Enemy& block = Place<Enemy>(BLOCK, {0, 3, 0});
        // Pinning overwrote the draw; release it again to read the drawn values.
        block.GetGameObject().SetActive(false);
        // Alpha and scale are spoiled while the block is inactive, so the values checked below can
        // only come from its release.
        block.enemySprite->color.a = 0.2f;
        block.enemySprite->GetTransform().SetLocalScale({2, 2, 2});
        block.GetGameObject().SetActive(true);
        const auto& spins = spawner.enemyRotationSpeeds;
        const auto& speeds = spawner.enemyMoveSpeeds;
        const auto& palette = spawner.enemySpriteColors;
        ASSERT_NE(std::find(spins.begin(), spins.end(), block.rotationSpeed), spins.end());
        ASSERT_NE(std::find(speeds.begin(), speeds.end(), block.moveSpeed), speeds.end());
        ASSERT_NE(std::find(palette.begin(), palette.end(), block.enemySprite->color), palette.end());
        EXPECT_EQ(block.enemySprite->color.a, 1.0f);
        EXPECT_EQ(block.enemySprite->GetTransform().LocalScale(), Vector3(1, 1, 1));
        // The slow spin keeps the direction of the normal one: a positive speed gives 60, any
        // other gives -60.
        EXPECT_EQ(block.slowMotionRotation, block.rotationSpeed > 0 ? 60.0f : -60.0f);
        EXPECT_EQ(block.currentSpeed, block.moveSpeed);
        block.GetGameObject().SetActive(false);
    }
}

TEST_F(EnemyManagerTest, ABlockDrawsItsSpinThenItsSpeedThenItsColourFromTheSharedGenerator) {
    // Makes exactly one draw per pick. The expected values match the block's only if both use the
    // generator equally often and in the same order.
    auto Pick = [](std::size_t size) { return static_cast<std::size_t>(Random::Range(0, static_cast<int>(size))); };
    StartQuietRun();
    const EnemyManager& spawner = Spawner();
    Enemy& block = Place<Enemy>(BLOCK, {0, 3, 0});
    block.GetGameObject().SetActive(false);
    for (uint32_t seed : {1u, 7u, 2026u}) {
        // The generator is seeded twice with the same value: once to work out the expected draws
        // and once just before the block is activated. A draw added, removed or reordered in the
        // block's release shifts the results and fails the test.
        Random::InitState(seed);
        const float spin = spawner.enemyRotationSpeeds[Pick(spawner.enemyRotationSpeeds.size())];
        const float speed = spawner.enemyMoveSpeeds[Pick(spawner.enemyMoveSpeeds.size())];
        const Color colour = spawner.enemySpriteColors[Pick(spawner.enemySpriteColors.size())];
        Random::InitState(seed);
        block.GetGameObject().SetActive(true);
        EXPECT_EQ(block.rotationSpeed, spin) << "seed " << seed;
        EXPECT_EQ(block.moveSpeed, speed) << "seed " << seed;
        EXPECT_EQ(block.enemySprite->color, colour) << "seed " << seed;
        block.GetGameObject().SetActive(false);
    }
}

TEST_F(EnemyManagerTest, FallingObjectsBlendTowardSlowMotionAndBackAndLeaveBelowTheRemovalLine) {
    StartQuietRun();
    Enemy& block = Place<Enemy>(BLOCK, {1, 3, 0});
    // Fixed numbers replace the random draws, and current and normal values start equal, so the
    // blend begins from a known state.
    block.moveSpeed = block.currentSpeed = 20;
    block.rotationSpeed = block.currentRotation = 100;
    block.slowMotionSpeed = 2;
    block.slowMotionRotation = 60;
    SlowMotion::SlowDown();

    game.Step(1, 0.1f);
    // The move comes before the blend: at 20 units a second for 0.1 s the block drops from 3 to 1,
    // although slow motion is already on.
    EXPECT_NEAR(block.GetTransform().Position().y, 3 - 20 * 0.1f, 1e-4f) << "moves at the speed it had";
    // One frame covers a third of the gap to the target: 20 goes to 14, and the rotation goes from
    // 100 to about 86.7.
    EXPECT_NEAR(block.currentSpeed, 20 + (2 - 20) / 3.0f, 1e-4f);
    EXPECT_NEAR(block.currentRotation, 100 + (60 - 100) / 3.0f, 1e-4f);

    // Cleared directly instead of waiting for slow motion to run out, so the way back is tested
    // from a known speed: 14 + (20 - 14) / 3 = 16.
    SlowMotion::isInSlowMotion = false;
    const float speed = block.currentSpeed;
    game.Step(1, 0.1f);
    EXPECT_NEAR(block.currentSpeed, speed + (20 - speed) / 3.0f, 1e-4f);

    // The motion ignores the run flags: the block keeps falling after a game over.
    Player::Instance->DestroyPlayer();
    ASSERT_TRUE(GlobalData::isGameOver);
    // Leaving the field deactivates the block without destroying it, so its last position can
    // still be read on the next line.
    ASSERT_TRUE(game.StepUntil([&] { return !block.GetGameObject().ActiveSelf(); }, 120));
    EXPECT_LT(block.GetTransform().Position().y, FallingObject::REMOVAL_Y);
}
