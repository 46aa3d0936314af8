// The bullet power: a pickup clones an emitter that fires its level's count from the box, keeps
// going after the box dies only until its bullets are gone, and then ends the power.

#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/PowerUpManager.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
class BulletManagerTest : public FallingFixture {
protected:
    // Needs a run in progress. It leaves exactly one shot fired and the emitter alive, so the
    // tests that call it count on from 1.
    void CollectBullets() {
        Place<BulletMode>(TemplateIndex("BulletMode"), BoxPosition());
        game.Step();
        ASSERT_TRUE(BulletManager::Instance) << "the pickup clones an emitter";
        ASSERT_TRUE(PowerUpManager::isInPower);
        // The emitter is cloned during the contacts, after this frame's updates; it fires on the next.
        ASSERT_EQ(Fired(), 0);
        game.Step();
        ASSERT_EQ(Fired(), 1) << "the first shot comes on the emitter's first frame";
    }
    long long Fired() const { return game.Counter("bulletsFired"); }
    // Reads the list through the live emitter, so call it only while BulletManager::Instance is
    // set. Spent bullets stay in the list switched off, which is why the list's size would not do.
    int BulletsInFlight() const {
        int count = 0;
        for (const auto& bullet : BulletManager::Instance->bulletList)
            if (bullet && bullet->ActiveSelf()) ++count;
        return count;
    }
};
} // namespace

TEST_F(BulletManagerTest, Level0FiresExactly100BulletsOneAnIntervalThenEndsWhenTheLastIsGone) {
    StartQuietRun();
    CollectBullets();
    // Copied now because the emitter is gone by the end of the test.
    const float interval = BulletManager::Instance->timeIntervalToSpawnEnemey;

    int frames = 0;
    // The comma operator counts each check of the condition, which gives the frames stepped to
    // within the tolerance below.
    ASSERT_TRUE(game.StepUntil([&] { return ++frames, Fired() == 100; }, 2000));
    // A shot can only come on a whole frame, the first one past the interval. With frames of 1/60
    // s, an interval of 0.11 s is 6.6 frames, cut to 6 and raised to 7. The first shot is already
    // out, so 99 gaps remain: 99 * 7 = 693 frames.
    const int perShot = static_cast<int>(interval / EngineHarness::FRAME) + 1;
    EXPECT_NEAR(frames, 99 * perShot, 2);
    EXPECT_LE(BulletManager::Instance->bulletList.size(), 20u) << "the pool grows only when all are in flight";

    ASSERT_TRUE(BulletManager::Instance);
    // Firing has ended but bullets are still up, so the emitter must outlive its last shot.
    ASSERT_GT(BulletsInFlight(), 0);
    ASSERT_TRUE(game.StepUntil([] { return !BulletManager::Instance; }, 300));
    EXPECT_EQ(Fired(), 100);
    EXPECT_FALSE(PowerUpManager::isInPower);
    // The end of the power stores the score of that moment; the tolerance allows for the score
    // moving on slightly.
    EXPECT_NEAR(EnemyManager::lastPowerGot, ScoreManager::score, 0.05f);
}

TEST_F(BulletManagerTest, AHigherLevelFiresMore) {
    OwnLevels({"BulletPower1", "BulletPower2"});
    StartQuietRun();
    // Checked before any shot, so a failure here points to the levels and not to the emitter.
    ASSERT_EQ(PowerUpManager::Instance->currentBulletLimit, 140);
    CollectBullets();
    ASSERT_TRUE(game.StepUntil([] { return !BulletManager::Instance; }, 3000));
    EXPECT_EQ(Fired(), 140);
}

TEST_F(BulletManagerTest, TheBoxDyingStopsFiringAtOnceAndTheEmitterLeavesWhenItsBulletsAreGone) {
    StartQuietRun();
    CollectBullets();
    ASSERT_TRUE(game.StepUntil([&] { return Fired() == 10; }, 200));
    Player::Instance->DestroyPlayer();
    game.Step();
    EXPECT_EQ(Fired(), 10);
    ASSERT_TRUE(BulletManager::Instance) << "bullets in flight keep rising after a game over";
    ASSERT_TRUE(game.StepUntil([] { return !BulletManager::Instance; }, 120));
    EXPECT_EQ(Fired(), 10);
    EXPECT_FALSE(PowerUpManager::isInPower);
}

TEST_F(BulletManagerTest, BulletsRiseAtTheirSpeedAndFreezeWhilePaused) {
    StartQuietRun();
    CollectBullets();
    BulletManager& emitter = *BulletManager::Instance;
    // The front of the list is the bullet of the first shot, the only one fired so far.
    GameObject* bullet = emitter.bulletList.front().Get();
    ASSERT_TRUE(bullet && bullet->ActiveSelf());
    const float y = bullet->transform.Position().y;
    // One long frame makes the rise easy to tell from rounding: at a speed of 10 it would be 0.5.
    game.Step(1, 0.05f);
    EXPECT_NEAR(bullet->transform.Position().y, y + emitter.bulletMoveSpeed * 0.05f, 1e-4f);

    GameManager::Instance->DoPause();
    const float pausedAt = bullet->transform.Position().y;
    const long long fired = Fired();
    game.Step(60);
    EXPECT_EQ(bullet->transform.Position().y, pausedAt);
    EXPECT_EQ(Fired(), fired);
    GameManager::Instance->DoResume();
}

TEST_F(BulletManagerTest, BulletsLeftInFlightByAnEmitterSwitchedOffWaitAndRiseAgainWithItsNextShot) {
    StartQuietRun();
    CollectBullets();
    ASSERT_TRUE(game.StepUntil([&] { return Fired() == 3; }, 300));
    BulletManager& emitter = *BulletManager::Instance;
    GameObject* first = emitter.bulletList.front().Get();
    ASSERT_TRUE(first && first->ActiveSelf());

    // The bullets stay active themselves; they stop because the emitter is what moves them.
    emitter.GetGameObject().SetActive(false);
    const float y = first->transform.Position().y;
    game.Step(10);
    EXPECT_EQ(first->transform.Position().y, y) << "the emitter's bullets hang with it";
    ASSERT_TRUE(first->ActiveSelf());

    emitter.GetGameObject().SetActive(true);
    game.Step();
    EXPECT_EQ(Fired(), 4) << "back on, it fires at once";
    // Only the one frame since switching on counts; the ten frames spent off are not caught up.
    EXPECT_NEAR(first->transform.Position().y, y + emitter.bulletMoveSpeed * EngineHarness::FRAME, 1e-4f);
    // The three old bullets plus the new shot: none was dropped or reused while the emitter was
    // off.
    EXPECT_EQ(BulletsInFlight(), 4);
}
