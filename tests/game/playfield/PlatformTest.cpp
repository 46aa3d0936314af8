// The tilting platform and the box: which side a touch slides to, levelling, pausing and the
// screen edges.

#include <gtest/gtest.h>

#include <cmath>

#include "content/SceneValues.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Platform.h"
#include "game/playfield/Player.h"
#include "tests/support/GameHarness.h"

namespace {
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        ASSERT_TRUE(Platform::Instance && Player::Instance);
        platform = Platform::Instance.Get();
        box = &Player::Instance->GetTransform();
        ASSERT_TRUE(game.StartRun());
        // With the spawner off, no falling block can end the run while a test steps its frames.
        game.StopSpawning();
    }
    // The pixel whose world x is the given value (the camera is centred on x = 0).
    Vector2 PixelAtWorldX(float x) const {
        Vector3 pixel = Camera::main->WorldToScreenPoint({x, 0, 0});
        // Half the screen height keeps each press at mid-screen, so presses differ only in x.
        return {pixel.x, static_cast<float>(Screen::height) * 0.5f};
    }
    // Folds the angle into a signed tilt around level, so that a tilt to the right compares as a
    // negative number: 350 becomes -10, while 10 stays 10.
    float Tilt() const {
        float z = platform->GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    GameHarness game;
    Platform* platform = nullptr;
    Transform* box = nullptr;
};
} // namespace

TEST_F(PlatformTest, AFingerOnTheRightHalfTiltsRightSideDownAndSlidesRight) {
    const float start = box->Position().x;
    game.PressPixels(PixelAtWorldX(1.5f));
    game.Step(30);
    EXPECT_EQ(platform->playerMoveDirection, 1);
    // A negative z rotation turns clockwise, which lowers the right side. The 30 frames give the
    // platform time to swing over before the angle is read.
    EXPECT_NEAR(Tilt(), -Platform::TILT_ANGLE, 0.5f);
    EXPECT_GT(box->Position().x, start + 2.0f);
}

TEST_F(PlatformTest, ATouchExactlyOnTheCentreLineSlidesLeft) {
    game.PressPixels(PixelAtWorldX(0));
    game.Step();
    // The pixel has to map back to exactly 0, or the test would pass for a touch slightly to the
    // left and prove nothing about the tie, which goes to the left.
    ASSERT_EQ(platform->touchPosition.x, 0.0f);
    EXPECT_EQ(platform->playerMoveDirection, -1);
    EXPECT_EQ(platform->rotationAngle.z, Platform::TILT_ANGLE);
}

TEST_F(PlatformTest, TheSideIsWhereTheFingerWentDownNotWhereItIsNow) {
    game.PressPixels(PixelAtWorldX(2));
    game.Step(3);
    // The move is queued and only takes effect in the steps below, so the box's x is still read
    // before the finger counts as being on the left.
    Input::QueuePointerMove(PixelAtWorldX(-2));
    const float before = box->Position().x;
    game.Step(10);
    EXPECT_EQ(platform->playerMoveDirection, 1);
    EXPECT_GT(box->Position().x, before);
    game.ReleasePixels(PixelAtWorldX(-2));
    game.Step();
    // Released on the left half, the platform must go to 0 and not flip to -1 for the side where
    // the finger was lifted.
    EXPECT_EQ(platform->playerMoveDirection, 0);
    EXPECT_FALSE(platform->touchStarted);
}

TEST_F(PlatformTest, APressAndAReleaseInOneFrameLeaveThePlatformLevelAndTheBoxStanding) {
    const Vector3 start = box->LocalPosition();
    game.PressPixels(PixelAtWorldX(2));
    // Press and release are both sent before the single step, so one frame has to handle the pair.
    game.ReleasePixels(PixelAtWorldX(2));
    game.Step();
    EXPECT_FALSE(platform->touchStarted);
    EXPECT_EQ(platform->playerMoveDirection, 0);
    EXPECT_EQ(platform->rotationAngle.z, 0.0f);
    game.Step(10);
    // Compared exactly: even one frame of sliding from the short press would show here.
    EXPECT_EQ(box->LocalPosition(), start);
    EXPECT_NEAR(Tilt(), 0, 1e-3f);
}

TEST_F(PlatformTest, LiftingTheFingerLevelsThePlatformAndStopsTheBoxWhereItIs) {
    game.PressPixels(PixelAtWorldX(-2));
    game.Step(20);
    game.ReleasePixels(PixelAtWorldX(-2));
    game.Step();
    // Read one frame after the release, once it has been handled. Local space is used so that
    // movement of the box's parent during levelling would not count as sliding.
    const float stoppedAt = box->LocalPosition().x;
    game.Step(60);
    EXPECT_EQ(box->LocalPosition().x, stoppedAt);
    EXPECT_NEAR(Tilt(), 0, 0.05f);
}

TEST_F(PlatformTest, PausingFreezesTiltAndSlideAndKeepsTheTouch) {
    game.PressPixels(PixelAtWorldX(2));
    game.Step(4);
    GameManager::Instance->DoPause();
    // Tilt and place are read after the pause with no step in between, so the exact comparisons
    // below catch a change in any of the 30 paused frames.
    const float tilt = Tilt();
    const Vector3 place = box->LocalPosition();
    game.Step(30);
    EXPECT_TRUE(platform->touchStarted);
    // The direction drops to 0 while touchStarted stays set; that kept touch is what lets the
    // slide return to 1 after resuming without a new press.
    EXPECT_EQ(platform->playerMoveDirection, 0);
    EXPECT_EQ(Tilt(), tilt);
    EXPECT_EQ(box->LocalPosition(), place);
    GameManager::Instance->DoResume();
    game.Step(2);
    EXPECT_EQ(platform->playerMoveDirection, 1);
}

TEST_F(PlatformTest, TheBoxDiesWhenItsOriginPassesEitherScreenEdge) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        // Just inside: alive.
        box->SetPosition({side * (CameraService::screenWidth - 0.001f), box->Position().y, 0});
        game.Step();
        ASSERT_FALSE(GlobalData::isGameOver);
        box->SetPosition({side * (CameraService::screenWidth + 0.001f), box->Position().y, 0});
        game.Step();
        EXPECT_TRUE(GlobalData::isGameOver);
        EXPECT_FALSE(Player::Instance->IsAlive());
        // The game-over menu parks the box inside the screen a second later; then play again.
        const Vector2 parked = Player::Instance->gameOverPosition;
        // The second pass needs a living box and a fresh run, so the test waits for the parking to
        // finish before it starts one.
        ASSERT_TRUE(game.StepUntil([&] { return std::abs(box->Position().x - parked.x) < 1e-3f; }, 120));
        ASSERT_TRUE(game.StartRun());
        game.StopSpawning();
        game.Step(30);
        ASSERT_FALSE(GlobalData::isGameOver);
    }
}

TEST(CameraServiceTest, ScreenExtentsMatchThe916Field) {
    GameHarness game;
    game.Step();
    EXPECT_NEAR(CameraService::screenHeight, SceneValues::CAMERA_ORTHOGRAPHIC_SIZE, 1e-4f);
    // The orthographic size is half the visible height, so both extents are half sizes: a size of
    // 8 would give a height of 8 and a width of 4.5.
    EXPECT_NEAR(CameraService::screenWidth, SceneValues::CAMERA_ORTHOGRAPHIC_SIZE * 9.0f / 16.0f, 1e-4f);
    // The removal line lies below the screen, the box's places well inside the edges.
    EXPECT_LT(SceneValues::REMOVAL_LINE_Y, -CameraService::screenHeight);
    // Objects start above the visible top and are removed below the visible bottom, so neither
    // appearing nor vanishing shows on screen.
    EXPECT_GT(SceneValues::SPAWN_LINE_Y, CameraService::screenHeight);
    EXPECT_LT(std::abs(SceneValues::GAME_OVER_POSITION.x), CameraService::screenWidth);
}
