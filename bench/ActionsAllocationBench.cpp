// Heap allocations per frame with 1,000 timed actions running, some of them finishing and being
// started again every few frames: after warm-up the pools must cover everything (0 per frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/AllocationCounter.h"
#include "bench/support/BenchGame.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/toolkit/Actions.h"

namespace {

// Adds nothing to Behaviour; it is there so that one component can start all the tasks.
struct Owner : Behaviour {};

constexpr int ACTIONS = 1000;
constexpr int RESTARTED = 100;
constexpr float FRAME = 1.0f / 60;

void FrameWithThousandActions(benchmark::State& state) {
    Engine engine(BenchDir("skelmo-bench-actions"));
    auto& owner = engine.CreateObject("owner").AddComponent<Owner>();
    std::vector<GameObject*> targets;
    for (int i = 0; i < ACTIONS; ++i) {
        GameObject& target = engine.CreateObject("target");
        target.AddComponent<SpriteRenderer>();
        targets.push_back(&target);
        // The first 100 targets get no action here, because restart gives them short ones; the
        // other 900 split evenly, odd indices turning and even ones moving.
        if (i < RESTARTED) continue;
        if (i % 2)
            owner.StartTask(Actions::RotateAlways(target.transform, {0, 0, 1}, 90));
        else
            owner.StartTask(Actions::Move(target.transform, {1, 1, 0}, -1));
    }
    std::vector<TaskHandle> restarted(RESTARTED);
    auto restart = [&] {
        for (int i = 0; i < RESTARTED; ++i) {
            // A slot still in progress is left alone, so no target has two of these actions at
            // once and a call starts at most 100.
            if (restarted[i].IsRunning()) continue;
            Ref<SpriteRenderer> sprite(targets[i]->GetComponent<SpriteRenderer>());
            restarted[i] = i % 2 ? owner.StartTask(Actions::FadeTo(sprite, 0.5f, 0.25f))
                                 : owner.StartTask(Actions::ZoomTo(targets[i]->transform, {2, 2, 2}, 0.25f));
        }
    };
    // 120 frames are 2 seconds; a 0.25 s action spans about 15 frames, so each slot finishes and
    // restarts several times before counting begins.
    for (int i = 0; i < 120; ++i) {
        restart();
        engine.Step(FRAME);
    }
    // Read after the warm-up so that allocations made by setup and first starts stay out of the
    // difference.
    uint64_t before = AllocationCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        restart();
        engine.Step(FRAME);
        frames++;
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames);
}
BENCHMARK(FrameWithThousandActions)->Unit(benchmark::kMicrosecond);

} // namespace
