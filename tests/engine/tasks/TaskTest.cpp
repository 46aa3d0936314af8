/*
 * Checks when tasks, which are coroutines owned by a behaviour, take their steps and when they are
 * destroyed. The harness plays the engine: each frame it steps moves the waiting tasks on, and a
 * second argument sets the frame's length in seconds. The small coroutines below report through
 * pointers to counters and logs in the test, so a test starts one, steps some frames and compares
 * the counts or the order of the entries. Later tests look at how frames are pooled, at tasks
 * started in mid-frame and at the order of many tasks at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/support/EngineHarness.h"

namespace {

// Serves as an owner for tasks and has no Update of its own, so what a test counts comes from the
// tasks alone.
struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
};

// Counts its destruction so tests can see a stopped task's locals go away.
struct Guard {
    int* destroyed;
    explicit Guard(int* counter) : destroyed(counter) {}
    // Not copyable, so one guard adds exactly one to the counter.
    Guard(const Guard&) = delete;
    ~Guard() { ++*destroyed; }
};

// Never ends by itself, so the guard's destructor runs only when the coroutine is destroyed from
// outside. It counts before it waits, which makes the count 1 as soon as the task has started.
Task CountFrames(int* steps, int* destroyed) {
    Guard guard(destroyed);
    while (true) {
        ++*steps;
        co_await NextFrame();
    }
}

Task WaitSeconds(float seconds, int* done) {
    co_await Seconds(seconds);
    ++*done;
}

Task Inner(std::vector<std::string>* log) {
    log->push_back("inner 1");
    co_await NextFrame();
    log->push_back("inner 2");
}

Task Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    Task inner = Inner(log);
    co_await inner;
    log->push_back("outer after");
}

// Waits through a handle, so it can watch a task that another behaviour owns.
Task WaitOn(TaskHandle other, bool* resumed) {
    co_await other;
    *resumed = true;
}

Task EndOfFrameMark(std::vector<std::string>* log) {
    co_await EndOfFrame();
    log->push_back("end of frame");
}

} // namespace

TEST(Task, StartRunsTheFirstStepAtOnceAndOneStepPerFrame) {
    EngineHarness h;
    auto& owner = h.engine->CreateObject("owner").AddComponent<Recorder>();
    int steps = 0, destroyed = 0;
    owner.StartTask(CountFrames(&steps, &destroyed));
    EXPECT_EQ(steps, 1);
    h.Step(3);
    // One step at the start plus one for each of three frames.
    EXPECT_EQ(steps, 4);
}

TEST(Task, DeactivatingTheOwnerDestroysItsTasksAndTheirLocals) {
    EngineHarness h;
    GameObject& object = h.engine->CreateObject("owner");
    auto& owner = object.AddComponent<Recorder>();
    int steps = 0, destroyed = 0;
    TaskHandle handle = owner.StartTask(CountFrames(&steps, &destroyed));
    // Read after the start so that the count includes this task's frame; deactivating must then
    // lower it by exactly one.
    std::size_t liveFrames = FramePool::LiveFrames();
    object.SetActive(false);
    // Checked without stepping a frame: the locals are destroyed inside SetActive itself.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(FramePool::LiveFrames(), liveFrames - 1);
    object.SetActive(true);
    h.Step(2);
    // Activating the owner again does not bring the task back, so the count stays at the 1 from
    // its start.
    EXPECT_EQ(steps, 1);
}

TEST(Task, DeactivatingOnlyTheTargetKeepsTheTaskRunning) {
    EngineHarness h;
    auto& owner = h.engine->CreateObject("owner").AddComponent<Recorder>();
    GameObject& target = h.engine->CreateObject("target");
    int steps = 0, destroyed = 0;
    TaskHandle handle = owner.StartTask(CountFrames(&steps, &destroyed));
    target.SetActive(false);
    h.Step(2);
    EXPECT_TRUE(handle.IsRunning());
    // The task belongs to the owner, which stays active: 1 at the start and 2 frames make 3.
    EXPECT_EQ(steps, 3);
}

TEST(Task, SecondsCountScaledFrameTimeFromTheNextFrame) {
    EngineHarness h;
    auto& owner = h.engine->CreateObject("owner").AddComponent<Recorder>();
    int done = 0;
    owner.StartTask(WaitSeconds(1.0f, &done));
    // Three quarters of the second have passed. Quarters are exact in binary, so the fourth one
    // below reaches 1.0 without rounding.
    h.Step(3, 0.25f);
    EXPECT_EQ(done, 0);
    // The scale is shared by the whole program, so it has to go back to 1 for the rest of this
    // test and for those that follow.
    Time::timeScale = 0;
    h.Step(10, 0.25f);
    EXPECT_EQ(done, 0) << "a paused game does not advance waits";
    Time::timeScale = 1;
    h.Step(1, 0.25f);
    EXPECT_EQ(done, 1);
}

TEST(Task, AwaitingATaskResumesOnTheStepAtWhichItEnds) {
    EngineHarness h;
    auto& owner = h.engine->CreateObject("owner").AddComponent<Recorder>();
    std::vector<std::string> log;
    owner.StartTask(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner 1"}));
    h.Step();
    // Both entries come from a single step: the outer task goes on in the frame in which the inner
    // one ends, not one frame later.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner 1", "inner 2", "outer after"}));
}

TEST(Task, AWaiterOnAStoppedTaskResumesAsIfItHadEnded) {
    EngineHarness h;
    auto& a = h.engine->CreateObject("a").AddComponent<Recorder>();
    GameObject& bObject = h.engine->CreateObject("b");
    auto& b = bObject.AddComponent<Recorder>();
    int steps = 0, destroyed = 0;
    TaskHandle endless = b.StartTask(CountFrames(&steps, &destroyed));
    bool resumed = false;
    a.StartTask(WaitOn(endless, &resumed));
    h.Step();
    EXPECT_FALSE(resumed);
    // Stops the endless task through its owner. The waiter belongs to another object, so it lives
    // on and can resume.
    bObject.SetActive(false);
    h.Step();
    EXPECT_TRUE(resumed);
}

TEST(Task, EndOfFrameResumesAfterTheFrameIsDrawn) {
    EngineHarness h;
    auto& owner = h.engine->CreateObject("owner").AddComponent<Recorder>();
    std::vector<std::string> log;
    // The shell's end-of-frame hook runs once the frame is drawn and captured.
    h.engine->onEndOfFrame = [&log] { log.push_back("drawn"); };
    owner.StartTask(EndOfFrameMark(&log));
    // The task has started but stands at its wait, so nothing may be logged before the frame runs.
    EXPECT_TRUE(log.empty());
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"drawn", "end of frame"}));
}

TEST(Task, WarmFramesComeFromThePool) {
    EngineHarness h;
    auto& owner = h.engine->CreateObject("owner").AddComponent<Recorder>();
    int done = 0;
    owner.StartTask(WaitSeconds(0.1f, &done));
    h.Step(10);
    // Taken once the first task has ended and left its frame for reuse; from here on, starting the
    // same coroutine must not touch the heap.
    std::size_t heap = FramePool::HeapAllocations();
    for (int i = 0; i < 100; ++i) {
        owner.StartTask(WaitSeconds(0.05f, &done));
        h.Step(5);
    }
    // One warm-up task and 100 from the loop, which shows that they really ran to their end.
    EXPECT_EQ(done, 101);
    EXPECT_EQ(FramePool::HeapAllocations(), heap);
}

namespace {
// Starts its tasks from its first Update, as game code does from hooks and click handlers.
struct StartsInUpdate : Behaviour {
    int* steps = nullptr;
    int* destroyed = nullptr;
    int* done = nullptr;
    void Update() override {
        // Update runs every frame, but the tasks must be started once.
        if (started) return;
        started = true;
        StartTask(CountFrames(steps, destroyed));
        StartTask(WaitSeconds(0.5f, done));
    }
    bool started = false;
};
} // namespace

TEST(Task, ATaskStartedDuringAFrameTakesItsSecondStepInTheNextFrame) {
    EngineHarness h;
    int steps = 0, destroyed = 0, done = 0;
    auto& starter = h.engine->CreateObject("starter").AddComponent<StartsInUpdate>();
    starter.steps = &steps;
    starter.destroyed = &destroyed;
    starter.done = &done;
    h.Step(1, 0.25f);
    EXPECT_EQ(steps, 1) << "the first step ran at once, the next waits for the next frame";
    h.Step(1, 0.25f);
    EXPECT_EQ(steps, 2);
    // Two frames of 0.25 have passed, yet the one in which the task started does not count. The
    // wait stands at 0.25 of 0.5 and ends in the third frame.
    EXPECT_EQ(done, 0) << "seconds count from the next frame";
    h.Step(1, 0.25f);
    EXPECT_EQ(done, 1);
}

namespace {
// Waits before it logs, so starting the task leaves no entry and each entry stands for one frame.
Task LogEachFrame(int id, std::vector<int>* log) {
    while (true) {
        co_await NextFrame();
        log->push_back(id);
    }
}

Task LogAtEndOfFrame(int id, std::vector<int>* log) {
    co_await EndOfFrame();
    log->push_back(id);
}
} // namespace

TEST(Task, EveryRunningTaskStepsOnceAFrameInSlotOrderAcrossAWideRunner) {
    // More tasks than one word of the runner's in-use bits holds, with gaps where tasks ended: each running
    // task steps exactly once a frame, in the order of the slots they took (start order, while slots are fresh).
    EngineHarness h;
    auto& owner = h.engine->CreateObject("owner").AddComponent<Recorder>();
    std::vector<int> log;
    constexpr int COUNT = 150;
    std::vector<TaskHandle> handles;
    handles.reserve(COUNT);
    for (int id = 0; id < COUNT; ++id)
        handles.push_back(owner.StartTask(LogEachFrame(id, &log)));
    std::vector<int> expected;
    for (int id = 0; id < COUNT; ++id) {
        // Leaves gaps of several shapes: every third task, the whole run from 60 to 69, and the
        // very last. 58 tasks are stopped and 92 remain.
        if (id % 3 == 1 || (id >= 60 && id < 70) || id == COUNT - 1)
            handles[static_cast<std::size_t>(id)].Stop();
        else
            expected.push_back(id);
    }
    h.Step();
    EXPECT_EQ(log, expected);
    log.clear();
    // A second frame must give the same list, so no task is skipped, repeated or moved after the
    // first pass.
    h.Step();
    EXPECT_EQ(log, expected);

    // The last slots beyond the first word wait for the end of the frame; they resume there, once.
    std::vector<int> ends;
    for (int id = 0; id < 3; ++id)
        owner.StartTask(LogAtEndOfFrame(1000 + id, &ends));
    h.Step();
    EXPECT_EQ(ends.size(), 3u);
    h.Step();
    // Still three: the tasks ended when they resumed, so a further frame adds nothing.
    EXPECT_EQ(ends.size(), 3u);
}
