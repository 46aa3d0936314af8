/*
 * Pins down the exact values that timed actions write to transforms, sprites and images, and the
 * frame at which their tasks end. Tests build on one fixture: an owner object starts a task, the
 * harness steps frames of a known length, and the test reads the target between frames. Starting a
 * task already runs its first step, so a list of readings is one longer than the number of frames
 * stepped. The noise table and the allocation count of restarted actions are checked here too.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/toolkit/Actions.h"
#include "game/toolkit/Noise.h"
#include "tests/support/EngineHarness.h"

namespace {

// StartTask belongs to a behaviour, so an empty one is enough to start tasks and to be switched
// off in their place.
struct Owner : Behaviour {};

// One owner and one target, frames of a quarter second; the frame time is set before an action
// starts, since its first step runs at once with the current frame time.
class ActionsTest : public ::testing::Test {
protected:
    // A one-second action advances by exactly 0.25 per step, a value binary floats hold without
    // rounding.
    static constexpr float QUARTER = 0.25f;

    // Both references are bound to objects made by the harness's engine, so h has to stay declared
    // before owner and target: members are initialised in declaration order.
    ActionsTest()
        : owner(h.engine->CreateObject("owner").AddComponent<Owner>()), target(h.engine->CreateObject("target")) {
        // Makes a quarter second the current frame time before a test body starts its first
        // action.
        h.Step(1, QUARTER);
    }

    // Starts the task and records a value after its first step and after each later frame.
    template <typename Read> std::vector<float> Run(Task task, Read read, int frames, TaskHandle* handle = nullptr) {
        // Holds frames + 1 readings: the first is taken before a frame is stepped, when the task
        // has already run once inside StartTask.
        std::vector<float> values;
        TaskHandle started = owner.StartTask(std::move(task));
        if (handle) *handle = started;
        values.push_back(read());
        for (int i = 0; i < frames; ++i) {
            h.Step(1, QUARTER);
            values.push_back(read());
        }
        return values;
    }

    EngineHarness h;
    Owner& owner;
    GameObject& target;
};

// A failed ASSERT returns from this helper and not from the calling test; it is there to keep the
// loop below from indexing past the shorter list.
void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << "at step " << i;
}

} // namespace

// Move advances before it writes: the first step already gives 0.25 x 4 = 1, and the fourth writes
// 4. The task notices that it is done one step later, so code waiting for it resumes a frame after
// the target has arrived.
TEST_F(ActionsTest, MoveWritesAQuarterEachStepAndEndsOneFrameAfterTheEndValue) {
    TaskHandle handle;
    auto x = [&] { return target.transform.LocalPosition().x; };
    std::vector<float> values = Run(Actions::Move(target.transform, {4, 0, 0}, 1), x, 3, &handle);
    ExpectValues(values, {1, 2, 3, 4});
    EXPECT_TRUE(handle.IsRunning());
    h.Step(1, QUARTER);
    EXPECT_FALSE(handle.IsRunning()) << "ends at the fifth step";
}

// Both fades write before they advance, so the first step leaves alpha at 1. After the 0.25 is
// written progress reaches 1: the sprite fade then ends without a further write and stays at 0.25,
// while the image fade writes 0 on that frame and ends on the next.
TEST_F(ActionsTest, TheSpriteFadeLagsAFrameAndTheImageFadeAlsoWritesTheEnd) {
    auto& sprite = target.AddComponent<SpriteRenderer>();
    GameObject& panel = h.engine->CreateObject("panel");
    auto& image = panel.AddComponent<Image>();
    TaskHandle spriteTask = owner.StartTask(Actions::FadeTo(Ref<SpriteRenderer>(sprite), 0, 1));
    TaskHandle imageTask = owner.StartTask(Actions::FadeTo(Ref<Image>(image), 0, 1));
    std::vector<float> spriteAlpha{sprite.color.a}, imageAlpha{image.color.a};
    std::vector<bool> spriteRunning, imageRunning;
    for (int i = 0; i < 5; ++i) {
        h.Step(1, QUARTER);
        spriteAlpha.push_back(sprite.color.a);
        imageAlpha.push_back(image.color.a);
        spriteRunning.push_back(spriteTask.IsRunning());
        imageRunning.push_back(imageTask.IsRunning());
    }
    ExpectValues(spriteAlpha, {1, 0.75f, 0.5f, 0.25f, 0.25f, 0.25f});
    EXPECT_EQ(spriteRunning, (std::vector<bool>{true, true, true, false, false}));
    ExpectValues(imageAlpha, {1, 0.75f, 0.5f, 0.25f, 0, 0});
    EXPECT_EQ(imageRunning, (std::vector<bool>{true, true, true, true, false}));
}

// The result for a zero duration depends on the action: Move jumps to its end value in the first
// step, while the image fade never writes its end.
TEST_F(ActionsTest, DurationZeroAndNegativeDurations) {
    auto x = [&] { return target.transform.LocalPosition().x; };
    TaskHandle zero;
    ExpectValues(Run(Actions::Move(target.transform, {4, 0, 0}, 0), x, 1, &zero), {4, 4});
    EXPECT_FALSE(zero.IsRunning());

    // An apply-then-advance member writes only its start and ends at its second step.
    auto& image = target.AddComponent<Image>();
    // The target alpha is 0, yet alpha still reads 1 once the task is over, unlike in the
    // one-second image fade.
    TaskHandle fade = owner.StartTask(Actions::FadeTo(Ref<Image>(image), 0, 0));
    EXPECT_FLOAT_EQ(image.color.a, 1);
    h.Step(1, QUARTER);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_FALSE(fade.IsRunning());

    // A negative duration keeps writing the value for t = 0 until stopped.
    target.transform.SetLocalPosition({1, 0, 0});
    // Progress never reaches the end, so nine readings of the starting x = 1 come back and the
    // task still runs after eight frames. A caller has to stop such a move itself.
    TaskHandle negative;
    ExpectValues(Run(Actions::Move(target.transform, {4, 0, 0}, -1), x, 8, &negative), {1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(negative.IsRunning());
}

TEST_F(ActionsTest, TimeScaleZeroFreezesEveryActionButMoveWithFixedTime) {
    GameObject& other = h.engine->CreateObject("other");
    auto& image = target.AddComponent<Image>();
    Time::timeScale = 0;
    // Brings the frame time to zero before the actions start. Their first step runs inside
    // StartTask, and with the old quarter second Move would write x = 1 straight away.
    h.Step(1, QUARTER);
    TaskHandle move = owner.StartTask(Actions::Move(target.transform, {4, 0, 0}, 1));
    TaskHandle zoom = owner.StartTask(Actions::ZoomTo(target.transform, {3, 3, 3}, 1));
    TaskHandle fade = owner.StartTask(Actions::FadeTo(Ref<Image>(image), 0, 1));
    TaskHandle fixed = owner.StartTask(Actions::MoveWithFixedTime(other.transform, {1, 0, 0}, 0.1f));
    // Ten frames are enough for the 0.1 s fixed-time move to arrive and end, while the three
    // scaled actions stay at their start values and keep running.
    h.Step(10, QUARTER);
    EXPECT_FLOAT_EQ(target.transform.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(target.transform.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_TRUE(move.IsRunning() && zoom.IsRunning() && fade.IsRunning());
    EXPECT_FLOAT_EQ(other.transform.LocalPosition().x, 1) << "fixed-step progress runs while paused";
    EXPECT_FALSE(fixed.IsRunning());
    Time::timeScale = 1;
    // One quarter-second frame takes the resumed move to 0.25 x 4 = 1, so no progress was gathered
    // during the pause.
    h.Step(1, QUARTER);
    EXPECT_FLOAT_EQ(target.transform.LocalPosition().x, 1) << "continues from where it was";
}

// Each step goes from the current position toward the end by the progress so far, not from the
// start position: 0.25, then 0.25 + 0.75 x 0.5 = 0.625, then 0.625 + 0.375 x 0.75 = 0.90625, then
// 1.
TEST_F(ActionsTest, Move2ClosesInFastThenSlow) {
    auto x = [&] { return target.transform.LocalPosition().x; };
    std::vector<float> values = Run(Actions::Move2(target.transform, {1, 0, 0}, 1), x, 3);
    ExpectValues(values, {0.25f, 0.625f, 0.90625f, 1});
}

TEST_F(ActionsTest, ADestroyedTargetEndsTheActionAtItsNextStep) {
    TaskHandle handle = owner.StartTask(Actions::Move(target.transform, {4, 0, 0}, 1));
    // Destruction is deferred to the end of the next stepped frame, so the action gets one more
    // step on a live target before it finds the target gone.
    h.engine->Destroy(target);
    h.Step(1, QUARTER);
    EXPECT_TRUE(handle.IsRunning()) << "the target goes at the end of the frame";
    h.Step(1, QUARTER);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ActionsTest, TheOwnerNotTheTargetHoldsTheAction) {
    TaskHandle handle = owner.StartTask(Actions::Move(target.transform, {4, 0, 0}, 1));
    target.SetActive(false);
    h.Step(1, QUARTER);
    // The start wrote x = 1, and the frame stepped after the deactivation added the second unit.
    EXPECT_FLOAT_EQ(target.transform.LocalPosition().x, 2) << "a deactivated target is still changed";
    // Deactivating the owner ends the task at once; no frame is stepped before the check.
    owner.GetGameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
}

// A target resting at x = 0 is back there when the shake ends, but one resting at x = 2 ends at
// 0.6. The final position therefore depends on where the target rested, and z stays untouched
// throughout.
TEST_F(ActionsTest, DoShakeEndsAtRestOrAStepBackTowardIt) {
    struct Case {
        Vector3 rest;
        Vector3 end;
    };
    for (const Case& c : {Case{{0, 0, -10}, {0, 0, -10}}, Case{{2, 0, -10}, {0.6f, 0, -10}}}) {
        target.transform.SetLocalPosition(c.rest);
        // Sets the frame time for the shake's first step, which would otherwise run with the
        // fixture's quarter second.
        h.Step(1, 1.0f / 60);
        TaskHandle shake = owner.StartTask(Actions::DoShake(target.transform, 0.3f, 0.3f, 4));
        bool moved = false;
        // The cap of 40 frames, two thirds of a second, turns a shake that never ends into a
        // failed check instead of a hang.
        for (int i = 0; i < 40 && shake.IsRunning(); ++i) {
            EXPECT_FLOAT_EQ(target.transform.LocalPosition().z, -10);
            // Collected over the whole shake, since a single frame may happen to land on the rest
            // position.
            moved = moved || target.transform.LocalPosition().x != c.rest.x;
            h.Step(1, 1.0f / 60);
        }
        EXPECT_FALSE(shake.IsRunning());
        EXPECT_TRUE(moved);
        Vector3 end = target.transform.LocalPosition();
        EXPECT_NEAR(end.x, c.end.x, 1e-6);
        EXPECT_NEAR(end.y, c.end.y, 1e-6);
        EXPECT_FLOAT_EQ(end.z, c.end.z);
    }
}

TEST_F(ActionsTest, RotateByFromIdentityTurnsByExactlyTheAmount) {
    h.Step(1, QUARTER);
    owner.StartTask(Actions::RotateBy(target.transform, {0, 0, 90}, 1));
    // With the step run at the start this makes five quarter-second steps, yet the turn totals 90
    // degrees and not 5 x 22.5 = 112.5.
    h.Step(4, QUARTER);
    Vector3 right = target.transform.Right();
    EXPECT_NEAR(right.x, 0, 1e-5);
    EXPECT_NEAR(right.y, 1, 1e-5);
}

// 256 distinct values with 0 as the smallest and 255 as the largest mean that each byte value
// occurs exactly once. The first six entries then check the order, which a set cannot show.
TEST(Noise, UsesTheReferencePermutationAndMapsIntoZeroToOne) {
    const int* p = Noise::Permutation();
    std::set<int> values(p, p + 256);
    EXPECT_EQ(values.size(), 256u);
    EXPECT_EQ(*values.begin(), 0);
    EXPECT_EQ(*values.rbegin(), 255);
    EXPECT_EQ(std::vector<int>(p, p + 6), (std::vector<int>{151, 160, 137, 91, 90, 15}));
    EXPECT_FLOAT_EQ(Noise::Get(0, 0, 0), 0.5f) << "every corner term is zero at a lattice point";
    // A step of 0.37 lands mostly between lattice points and covers negative coordinates as well.
    // The margin of 0.05 allows for noise that slightly overshoots the zero-to-one range.
    for (double a = -50; a < 50; a += 0.37) {
        float n = Noise::Get(a, 0, 0);
        EXPECT_GE(n, -0.05f);
        EXPECT_LE(n, 1.05f);
    }
}

TEST_F(ActionsTest, RunningAndRestartingActionsAllocatesNothingOnceWarm) {
    std::vector<GameObject*> targets;
    // The test's own containers get their full size before counting starts, so they cannot add to
    // the count.
    targets.reserve(50);
    for (int i = 0; i < 50; ++i)
        targets.push_back(&h.engine->CreateObject("t"));
    std::vector<TaskHandle> running(targets.size());
    auto frame = [&] {
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (!running[i].IsRunning())
                running[i] = owner.StartTask(Actions::Move(targets[i]->transform, {1, 0, 0}, 0.1f));
        h.Step();
    };
    // At 60 frames a second a 0.1 s move is over in a few frames, so the warm-up already contains
    // several restarts of each target's action.
    for (int i = 0; i < 30; ++i)
        frame();
    uint64_t before = AllocationCounter::Count();
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(AllocationCounter::Count(), before);
}

// Red and white have the same red channel, so green shows the change. In the 0.3 s case two frames
// bring progress to 0.5 / 0.3 = 1.67, which must count as 1; unclamped, green would become -0.67.
TEST_F(ActionsTest, ColourActionsClampTheirProgress) {
    auto& image = target.AddComponent<Image>();
    const Color red(1, 0, 0, 1);
    struct Case {
        const char* what;
        Task task;
        int frames;
        Color expected;
    };
    // A named array and not a braced list in the loop: the elements of an initializer list are
    // const, and the task has to be moved out of its case.
    Case cases[] = {
        {"a zero duration writes the end colour at once", Actions::ChangeColor(Ref<Image>(image), red, 0), 0, red},
        {"the last step does not overshoot", Actions::ChangeColor(Ref<Image>(image), red, 0.3f), 2, red},
        {"a negative duration keeps the start", Actions::FadeTo(Ref<Image>(image), 0, -1), 4, Color::White()},
    };
    for (Case& c : cases) {
        image.color = Color::White();
        owner.StartTask(std::move(c.task));
        // Zero frames in the first case, so what is checked there comes from the step run inside
        // StartTask.
        h.Step(c.frames, QUARTER);
        EXPECT_NEAR(image.color.r, c.expected.r, 1e-5) << c.what;
        EXPECT_NEAR(image.color.g, c.expected.g, 1e-5) << c.what;
        EXPECT_NEAR(image.color.a, c.expected.a, 1e-5) << c.what;
        // The action with the negative duration does not end by itself, and a task left over from
        // one case would go on writing to the image shared with the next.
        owner.StopAllTasks();
    }
}
