// One headless frame of the menus, on the home screen and with the character shop open: the shop
// adds the carousel (ten items measured against the middle and scaled every frame) and the NEW BEST
// fireworks add a celebration of pooled bursts. The difference of the two says what they cost.
//
//   build/skelmo_bench --benchmark_filter=Menu
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/Game.h"
#include "engine/base/ProcessWide.h"
#include "engine/runtime/Engine.h"
#include "game/screens/Buttons.h"
#include "game/screens/UIHome.h"
#include "game/toolkit/CelebrationParticleSystem.h"

namespace {
constexpr float FRAME = 1.0f / 60.0f;

std::filesystem::path BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "skelmo-bench-shop";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct Menus {
    Menus() : engine((ResetProcessWide(), BenchDir())) {
        Game::Start(engine);
        for (int i = 0; i < 30; ++i)
            engine.Step(FRAME);
    }
    Engine engine;
};

void MenuHomeFrame(benchmark::State& state) {
    Menus menus;
    for (auto _ : state)
        menus.engine.Step(FRAME);
}
BENCHMARK(MenuHomeFrame)->Unit(benchmark::kMicrosecond);

void MenuShopFrame(benchmark::State& state) {
    Menus menus;
    Buttons::Instance->Purchase();
    for (int i = 0; i < 30; ++i)
        menus.engine.Step(FRAME);
    for (auto _ : state)
        menus.engine.Step(FRAME);
}
BENCHMARK(MenuShopFrame)->Unit(benchmark::kMicrosecond);

void MenuHomeWithFireworksFrame(benchmark::State& state) {
    Menus menus;
    // The NEW BEST badge shows with its fireworks going off.
    UIHome::Instance->newRecord->SetActive(true);
    for (int i = 0; i < 60; ++i)
        menus.engine.Step(FRAME);
    for (auto _ : state)
        menus.engine.Step(FRAME);
}
BENCHMARK(MenuHomeWithFireworksFrame)->Unit(benchmark::kMicrosecond);
} // namespace
