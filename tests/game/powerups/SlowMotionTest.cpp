// Slow motion: how long it lasts, the spawn interval it sets, the tint it eases in and out, and
// what a pause does to its timer.

#include <gtest/gtest.h>

#include "content/SceneValues.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/SlowMotion.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
// An exact binary fraction, so 40 frames are exactly 5 s.
constexpr float DT = 0.125f;

class SlowMotionTest : public FallingFixture {
protected:
    void SetUp() override {
        FallingFixture::SetUp();
        StartQuietRun();
        powers = PowerUpManager::Instance.Get();
        ASSERT_NE(powers, nullptr);
        ASSERT_TRUE(powers->slowMotionPanel);
    }
    // As the box's contact routine does for a slow-motion pickup.
    static void Collect() {
        PowerUpManager::isInPower = true;
        SlowMotion::SlowDown();
    }
    float TintAlpha() const { return powers->slowMotionPanel->color.a; }
    PowerUpManager* powers = nullptr;
};
} // namespace

TEST_F(SlowMotionTest, Level0LastsJustOverFiveSecondsAndTheIntervalSwitchesAtOnce) {
    ASSERT_EQ(powers->currentSlowMotionPower, 5.0f);
    ASSERT_EQ(Spawner().timeIntervalToSpawnEnemey, PowerUpManager::NORMAL_SPAWN_INTERVAL);
    // Collected by the box, during the contacts that follow this frame's updates.
    Place<SlowMotion>(TemplateIndex("SlowMotion"), BoxPosition());
    game.Step(1, DT);
    ASSERT_TRUE(SlowMotion::isInSlowMotion);
    ASSERT_TRUE(PowerUpManager::isInPower);
    ASSERT_EQ(powers->slowMotionTimer, 0.0f);
    game.Step(1, DT);
    EXPECT_EQ(Spawner().timeIntervalToSpawnEnemey, PowerUpManager::SLOW_SPAWN_INTERVAL);

    game.Step(39, DT);
    ASSERT_EQ(powers->slowMotionTimer, 5.0f);
    EXPECT_TRUE(SlowMotion::isInSlowMotion) << "exactly 5 s is not past the duration";
    ScoreManager::score = 12;
    ScoreManager::Instance->SetEnabled(false);
    game.Step(1, DT);
    EXPECT_FALSE(SlowMotion::isInSlowMotion);
    EXPECT_FALSE(PowerUpManager::isInPower);
    EXPECT_EQ(EnemyManager::lastPowerGot, 12.0f);
    EXPECT_EQ(powers->slowMotionTimer, 0.0f);
    game.Step(1, DT);
    EXPECT_EQ(Spawner().timeIntervalToSpawnEnemey, PowerUpManager::NORMAL_SPAWN_INTERVAL);
}

TEST_F(SlowMotionTest, PausingStopsTheCount) {
    Collect();
    game.Step(20, DT);
    GameManager::Instance->DoPause();
    ASSERT_TRUE(GlobalData::isInPause);
    game.Step(200, DT);
    EXPECT_EQ(powers->slowMotionTimer, 2.5f);
    GameManager::Instance->DoResume();
    game.Step(20, DT);
    EXPECT_TRUE(SlowMotion::isInSlowMotion);
    game.Step(1, DT);
    EXPECT_FALSE(SlowMotion::isInSlowMotion);
}

TEST_F(SlowMotionTest, AHigherLevelLastsLonger) {
    OwnLevels({"SlowMotionPower1", "SlowMotionPower2", "SlowMotionPower3", "SlowMotionPower4"});
    ASSERT_EQ(powers->currentSlowMotionPower, 10.0f);
    Collect();
    game.Step(80, DT);
    EXPECT_TRUE(SlowMotion::isInSlowMotion);
    game.Step(1, DT);
    EXPECT_FALSE(SlowMotion::isInSlowMotion);
}

TEST_F(SlowMotionTest, TheTintEasesUpToHalfAlphaAndBackByTheFrameShare) {
    Collect();
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        game.Step(1, DT);
        highest = std::max(highest, TintAlpha());
    }
    EXPECT_LE(highest, PowerUpManager::SLOW_MOTION_TINT_ALPHA);
    EXPECT_NEAR(highest, PowerUpManager::SLOW_MOTION_TINT_ALPHA, 1e-3f);
    // The colour is the scene's own, from the first run on: clearing the tint between runs keeps it.
    const Color tint = powers->slowMotionPanel->color;
    EXPECT_NEAR(tint.r, SceneValues::SLOW_MOTION_TINT.r, 1e-3f);
    EXPECT_NEAR(tint.g, SceneValues::SLOW_MOTION_TINT.g, 1e-3f);
    EXPECT_NEAR(tint.b, SceneValues::SLOW_MOTION_TINT.b, 1e-3f);

    game.Step(1, DT);
    ASSERT_FALSE(SlowMotion::isInSlowMotion);
    const float k = DT / PowerUpManager::TINT_BLEND_TIME;
    float alpha = TintAlpha();
    for (int i = 0; i < 5; ++i) {
        game.Step(1, DT);
        EXPECT_NEAR(TintAlpha(), alpha * (1 - k), 1e-5f);
        alpha = TintAlpha();
    }
}
