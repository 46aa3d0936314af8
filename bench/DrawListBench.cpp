// Building the frame's draw list from the real game: the home screen once its menu has slid in,
// and a run in play (the play field's sprites under the in-play interface). Only the building is
// timed; nothing is drawn. The counters give the size of what was built.
//
//   build/skelmo_bench --benchmark_filter=DrawList
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/Game.h"
#include "engine/base/ProcessWide.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Random.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"

namespace {
constexpr float FRAME = 1.0f / 60.0f;

std::filesystem::path BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "skelmo-bench-drawlist";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct StartedGame {
    StartedGame() : engine((ResetProcessWide(), BenchDir())) {
        Random::InitState(1);
        Game::Start(engine);
        // The home menu's entrance takes well under two seconds.
        for (int i = 0; i < 120; ++i)
            engine.Step(FRAME);
    }
    Engine engine;
};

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
    StartedGame game;
    Measure(state, game.engine);
}
BENCHMARK(DrawListHome)->Unit(benchmark::kMicrosecond);

void DrawListPlay(benchmark::State& state) {
    StartedGame game;
    GameManager::Instance->DoPlay();
    for (int i = 0; i < 120 && !GlobalData::isInGamePlay; ++i)
        game.engine.Step(FRAME);
    // A second of play, so blocks are on their way down.
    for (int i = 0; i < 60; ++i)
        game.engine.Step(FRAME);
    state.counters["inPlay"] = GlobalData::isInGamePlay ? 1 : 0;
    Measure(state, game.engine);
}
BENCHMARK(DrawListPlay)->Unit(benchmark::kMicrosecond);
} // namespace
