/*
 * Runs small toolkit behaviours in a real engine, frame by frame: a sprite button, a celebration
 * particle pool, spinning and camera-facing objects, an object that survives scene loads, a frame
 * rate setting and a self-switching effect. Each test builds its objects by hand, fills in the
 * fields the behaviour reads, steps a counted number of frames and then checks the state. Frame
 * counts follow from a default step of 1/60 s, so 30 frames are half a second. The surviving
 * object is held in a static, which its test clears before and after use.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/tasks/Time.h"
#include "game/toolkit/Billboard.h"
#include "game/toolkit/ButtonSprite.h"
#include "game/toolkit/CelebrationParticleSystem.h"
#include "game/toolkit/DontDestroy.h"
#include "game/toolkit/FPSHandler.h"
#include "game/toolkit/ParticleEffect.h"
#include "game/toolkit/SimpleRotation.h"
#include "tests/support/EngineHarness.h"

namespace {
// The main camera at rest, 5 units up and down from the middle of the screen.
Camera& AddCamera(Engine& engine) {
    GameObject& object = engine.CreateObject("Main Camera");
    object.transform.SetPosition({0, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    // Set by hand, so that code asking for the main camera finds this one.
    Camera::main = camera;
    return camera;
}

// A sprite button of 2 x 2 world units at the centre of the screen.
class ButtonSpriteTest : public ::testing::Test {
protected:
    // The collider, the sprite and both colours are in place before the closing step, so the
    // button's first frame already sees a complete setup and the test bodies start from a settled
    // state.
    ButtonSpriteTest() {
        AddCamera(*h.engine);
        GameObject& object = h.engine->CreateObject("button");
        button = &object.AddComponent<ButtonSprite>();
        // Two units in a view 10 units high cover the heights from 0.4 to 0.6 of the screen, so a
        // pointer at 0.1, 0.1 is clearly outside and one at 0.5, 0.5 is in the middle.
        button->boxCollider = object.AddComponent<BoxCollider>(Vector3{2, 2, 2});
        button->targetGraphic = object.AddComponent<SpriteRenderer>();
        button->normalColor = Color::White();
        button->hoverColor = Color(0.5f, 0.5f, 0.5f, 1);
        button->onClick.Subscribe([this] { clicks++; });
        h.Step();
    }
    Color SpriteColor() const { return button->targetGraphic->color; }

    EngineHarness h;
    ButtonSprite* button = nullptr;
    int clicks = 0;
};
} // namespace

// What counts is where the pointer is released: the press began off the button, and the click
// still arrives.
TEST_F(ButtonSpriteTest, APressOutsideReleasedOverTheBoxClicks) {
    h.Press(0.1f, 0.1f);
    h.Step();
    EXPECT_FALSE(button->isHovered);
    h.Release(0.5f, 0.5f);
    h.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonSpriteTest, APressDraggedOffTheBoxDoesNotClickAndTheColourEasesBack) {
    h.Press(0.5f, 0.5f);
    h.Step();
    EXPECT_TRUE(button->isHovered);
    // One frame of 1/60 s of a 0.1 s fade: a sixth of the way toward the hover colour.
    EXPECT_NEAR(SpriteColor().r, 1 - 0.5f / 6, 1e-4);
    h.Step(30);
    EXPECT_NEAR(SpriteColor().r, 0.5f, 0.01f);
    // The pointer leaves while still pressed and gets a frame of its own, so the hover has ended
    // before the release is handled.
    Input::QueuePointerMove(EngineHarness::ToScreen(0.1f, 0.1f));
    h.Step();
    EXPECT_FALSE(button->isHovered);
    h.Release(0.1f, 0.1f);
    h.Step(30);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(SpriteColor().r, 1, 0.01f);
}

// The distance is counted from the camera's plane at z = -10. With its centre at z = 85 the box
// has its near face at 84, which is 94 units along the ray and within the limit of 100.
TEST_F(ButtonSpriteTest, TheRayRunsAlongTheObjectsForwardAxisForAtMost100Units) {
    // Pushed 95 units away the box still lies within reach of a ray from the camera plane.
    button->GetTransform().SetPosition({0, 0, 85});
    h.Press(0.5f, 0.5f);
    h.Step();
    EXPECT_TRUE(button->isHovered);
    h.Release(0.5f, 0.5f);
    h.Step();
    button->GetTransform().SetPosition({0, 0, 95});
    h.Press(0.5f, 0.5f);
    h.Step();
    EXPECT_FALSE(button->isHovered) << "the box starts 94 units along, its far side beyond 100: still hit";
}

TEST(CelebrationParticleSystem, BurstsFromIdleEntriesWhenTimeIsDue) {
    EngineHarness h;
    GameObject& root = h.engine->CreateObject("celebration");
    auto& celebration = root.AddComponent<CelebrationParticleSystem>();
    // The waiting time grows by the frame time over this value: (1/60) / 0.5 is 1/30 a frame, so
    // about 30 frames bring it to 1.
    celebration.maxWaitForNextParticle = 0.5f;
    for (int i = 0; i < 2; ++i) {
        GameObject& entry = h.engine->CreateObject("burst", &root.transform);
        celebration.particleSystems.push_back(&entry.AddComponent<ParticleSystem>());
        // An inactive object marks its pool entry as idle and free for the next burst.
        entry.SetActive(false);
    }
    // 0.5 s to grow past 1, then a burst on the next frame.
    h.Step(31);
    // One burst takes one entry: the first idle one is switched on and played, the second stays
    // idle.
    EXPECT_TRUE(celebration.particleSystems[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(celebration.particleSystems[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(celebration.particleSystems[0]->IsPlaying());
    const Vector3 place = celebration.particleSystems[0]->GetTransform().LocalPosition();
    // The place is drawn at random, so the test checks the bounds: one unit to either side and up
    // to two units above the parent.
    EXPECT_GE(place.x, -1);
    EXPECT_LE(place.x, 1);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.y, 2);
    // The wait starts over after a burst.
    EXPECT_EQ(celebration.time, 0);
}

// The switch-off looks only at the last pool entry.
TEST(CelebrationParticleSystem, AfterDisableOnlyTheLastEntryDecidesWhenTheObjectSwitchesOff) {
    struct Case {
        bool lastBursting, firstBursting, offAtOnce;
    };
    // In the first case the last entry still plays, so the celebration stays on until that burst
    // is over. In the second the first entry plays, but the last is idle, so the object goes off
    // in the first frame after Disable.
    for (Case c : {Case{true, false, false}, Case{false, true, true}}) {
        EngineHarness h;
        GameObject& root = h.engine->CreateObject("celebration");
        auto& celebration = root.AddComponent<CelebrationParticleSystem>();
        ParticleSystem* entries[2];
        for (auto& entry : entries) {
            GameObject& object = h.engine->CreateObject("burst", &root.transform);
            entry = &object.AddComponent<ParticleSystem>();
            // Equal limits take the randomness out of the particle lifetime, which makes the
            // length of the burst predictable.
            entry->lifetimeMin = entry->lifetimeMax = 0.5f;
            celebration.particleSystems.push_back(entry);
        }
        for (int i = 0; i < 2; ++i) {
            const bool bursting = i == 0 ? c.firstBursting : c.lastBursting;
            if (bursting)
                entries[i]->Play();
            else
                entries[i]->GetGameObject().SetActive(false);
        }
        celebration.Disable();
        h.Step();
        EXPECT_EQ(root.ActiveSelf(), !c.offAtOnce) << "last bursting: " << c.lastBursting;
        // The second case is finished here, since its object is already off; what follows waits
        // for the last entry's burst to run out.
        if (c.offAtOnce) continue;
        // Particles move after the updates, so the frame after the last burst ends is the one in which step 1
        // switches that entry off: the celebration goes off in that same frame.
        for (int frame = 0; frame < 60 && entries[1]->IsPlaying(); ++frame)
            h.Step();
        ASSERT_FALSE(entries[1]->IsPlaying()) << "a half-second burst is over within a second";
        // The burst has ended, but both objects are still on: the celebration's update ran earlier
        // in this frame, while particles were alive. The next step switches off the entry and the
        // celebration together.
        EXPECT_TRUE(root.ActiveSelf());
        EXPECT_TRUE(entries[1]->GetGameObject().ActiveSelf());
        h.Step();
        EXPECT_FALSE(entries[1]->GetGameObject().ActiveSelf());
        EXPECT_FALSE(root.ActiveSelf());
        // Entry 0 was idle all this time and could have been picked for a burst.
        EXPECT_FALSE(entries[0]->IsPlaying()) << "no new burst after Disable";
    }
}

TEST(ToolkitBehaviours, SpinsTurnAboutTheirOwnAxisByTheirSpeed) {
    EngineHarness h;
    GameObject& object = h.engine->CreateObject("spinner");
    object.AddComponent<ZRotation>().rotationSpeed = 90;
    GameObject& tipped = h.engine->CreateObject("tipped");
    tipped.AddComponent<XRotation>().rotationSpeed = 90;
    // Sixty frames are one second, so 90 degrees per second gives a quarter turn.
    h.Step(60);
    EXPECT_NEAR(object.transform.LocalEulerAngles().z, 90, 0.05f);
    // A rotated vector is compared here, so the check does not depend on how a rotation is split
    // into Euler angles.
    const Vector3 up = tipped.transform.Rotation() * Vector3(0, 1, 0);
    EXPECT_NEAR(up.z, 1, 1e-3) << "a quarter turn about x takes up to forward";
}

TEST(ToolkitBehaviours, BillboardPointsForwardAtTheCamera) {
    EngineHarness h;
    AddCamera(*h.engine);
    GameObject& object = h.engine->CreateObject("card");
    object.transform.SetPosition({3, 0, 0});
    object.AddComponent<Billboard>();
    h.Step();
    const Vector3 forward = object.transform.Forward();
    // The camera's position minus the card's: (0, 0, -10) - (3, 0, 0). A dot product of 1 between
    // unit vectors means that they point the same way.
    const Vector3 toCamera = glm::normalize(Vector3(-3, 0, -10));
    EXPECT_NEAR(glm::dot(forward, toCamera), 1, 1e-4);
}

TEST(ToolkitBehaviours, DontDestroyKeepsTheFirstCopyAcrossLoads) {
    EngineHarness h;
    // The instance is static and outlives a single engine, so a reference left from elsewhere
    // could make the first copy here look like a duplicate.
    DontDestroy::Instance = nullptr;
    // The scene creates a keeper each time it is built, so the second load produces a rival to the
    // one that survived.
    auto build = [](Engine& engine) { engine.CreateObject("keeper").AddComponent<DontDestroy>(); };
    h.engine->RegisterScene(0, build);
    h.engine->LoadSceneNow(0);
    DontDestroy* first = DontDestroy::Instance.Get();
    ASSERT_NE(first, nullptr);
    // Unlike LoadSceneNow this is followed by frames, which give the load and the removal of the
    // second copy time to happen.
    h.engine->LoadScene(0);
    h.Step(2);
    EXPECT_EQ(DontDestroy::Instance.Get(), first);
    int keepers = 0;
    // Counting by name over the engine's objects shows that the rival is gone, which the unchanged
    // instance alone would not prove.
    for (const auto& object : h.engine->Objects())
        keepers += object->name == "keeper";
    EXPECT_EQ(keepers, 1);
    DontDestroy::Instance = nullptr;
}

TEST(ToolkitBehaviours, FrameRateAndSelfCleaningEffects) {
    EngineHarness h;
    GameObject& settings = h.engine->CreateObject("fps");
    h.engine->BeginConstruction();
    GameObject& limited = h.engine->CreateObject("limited", &settings.transform);
    // The value is set between the start and the end of construction, and the engine's rate is
    // checked without a frame in between: the handler has applied it by the time construction
    // ends.
    limited.AddComponent<FPSHandler>().fps = 30;
    h.engine->EndConstruction();
    EXPECT_EQ(h.engine->targetFrameRate, 30);

    GameObject& spark = h.engine->CreateObject("spark");
    auto& burst = spark.AddComponent<ParticleSystem>();
    // A fixed 0.2 s is 12 frames: after 6 the burst is still alive, and after 18 it is over and
    // the object has been switched off.
    burst.lifetimeMin = burst.lifetimeMax = 0.2f;
    spark.AddComponent<ParticleEffect>();
    burst.Play();
    h.Step(6);
    EXPECT_TRUE(spark.ActiveSelf());
    h.Step(12);
    EXPECT_FALSE(spark.ActiveSelf()) << "switched off once the burst stopped";
}
