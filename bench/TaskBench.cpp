// The stepped-task runner: the cost of one frame's task step with many tasks alive, and of a
// timed action from start to finish.
#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tasks/Time.h"
#include "game/toolkit/Actions.h"

namespace {

struct Owner : Behaviour {};

// The loop has no exit, so a task started from this stays alive for the whole benchmark and every
// step finds the same 10,000 tasks to resume.
Task Idle() {
    while (true)
        co_await NextFrame();
}

void TaskStepWithTenThousandTasks(benchmark::State& state) {
    Engine engine(BenchDir("skelmo-bench-tasks"));
    auto& owner = engine.CreateObject("owner").AddComponent<Owner>();
    for (int i = 0; i < 10000; ++i)
        owner.StartTask(Idle());
    // The tasks are started before the timed loop, so the measurement covers StepFrame alone and
    // not their creation.
    int64_t frame = 1;
    for (auto _ : state)
        engine.Tasks().StepFrame(++frame, 1.0f / 60);
    state.counters["tasks"] = engine.Tasks().RunningCount();
}
BENCHMARK(TaskStepWithTenThousandTasks)->Unit(benchmark::kMicrosecond);

void StartAndFinishOneMove(benchmark::State& state) {
    Engine engine(BenchDir("skelmo-bench-tasks"));
    auto& owner = engine.CreateObject("owner").AddComponent<Owner>();
    GameObject& target = engine.CreateObject("target");
    // A frame of one second is longer than the 0.5 second move, so few steps are needed to finish
    // it.
    Time::deltaTime = 1.0f;
    // The counter lives outside the timed loop and keeps growing from move to move, so no frame
    // number is passed twice.
    int64_t frame = 1;
    for (auto _ : state) {
        TaskHandle move = owner.StartTask(Actions::Move(target.transform, {1, 2, 0}, 0.5f));
        while (move.IsRunning())
            engine.Tasks().StepFrame(++frame, 1.0f);
    }
}
BENCHMARK(StartAndFinishOneMove)->Unit(benchmark::kNanosecond);

} // namespace
