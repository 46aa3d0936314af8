// Building the frame's draw list from the real game: the home screen once its menu has slid in,
// and a run in play (the play field's sprites under the in-play interface). Only the building is
// timed; nothing is drawn. The counters give the size of what was built.
//
//   build/skelmo_bench --benchmark_filter=DrawList
#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "engine/render/DrawList.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"

namespace {
// The home menu's entrance takes well under two seconds.
constexpr int HOME_FRAMES = 120;

void Measure(benchmark::State& state, Engine& engine) {
    DrawList list;
    for (auto _ : state) {
        engine.BuildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    int texts = 0;
    for (const DrawItem& item : list.items)
        texts += item.kind == DrawItem::Kind::Text ? 1 : 0;
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["texts"] = texts;
    state.counters["objects"] = static_cast<double>(engine.Objects().size());
}

void DrawListHome(benchmark::State& state) {
    BenchGame game("skelmo-bench-drawlist", HOME_FRAMES);
    Measure(state, game.engine);
}
BENCHMARK(DrawListHome)->Unit(benchmark::kMicrosecond);

void DrawListPlay(benchmark::State& state) {
    BenchGame game("skelmo-bench-drawlist", HOME_FRAMES);
    GameManager::Instance->DoPlay();
    for (int i = 0; i < 120 && !GlobalData::isInGamePlay; ++i)
        game.Step(1);
    // A second of play, so blocks are on their way down.
    game.Step(60);
    state.counters["inPlay"] = GlobalData::isInGamePlay ? 1 : 0;
    Measure(state, game.engine);
}
BENCHMARK(DrawListPlay)->Unit(benchmark::kMicrosecond);
} // namespace
