// One headless frame of the menus, on the home screen and with the character shop open: the shop
// adds the carousel (ten items measured against the middle and scaled every frame) and the NEW BEST
// fireworks add a celebration of pooled bursts. The difference of the two says what they cost.
//
//   build/skelmo_bench --benchmark_filter=Menu
#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "game/screens/Buttons.h"
#include "game/screens/UIHome.h"
#include "game/toolkit/CelebrationParticleSystem.h"

namespace {
constexpr int SETTLE_FRAMES = 30;

void MenuHomeFrame(benchmark::State& state) {
    BenchGame menus("skelmo-bench-shop", SETTLE_FRAMES);
    for (auto _ : state)
        menus.engine.Step(BenchGame::FRAME);
}
BENCHMARK(MenuHomeFrame)->Unit(benchmark::kMicrosecond);

void MenuShopFrame(benchmark::State& state) {
    BenchGame menus("skelmo-bench-shop", SETTLE_FRAMES);
    Buttons::Instance->Purchase();
    menus.Step(SETTLE_FRAMES);
    for (auto _ : state)
        menus.engine.Step(BenchGame::FRAME);
}
BENCHMARK(MenuShopFrame)->Unit(benchmark::kMicrosecond);

void MenuHomeWithFireworksFrame(benchmark::State& state) {
    BenchGame menus("skelmo-bench-shop", SETTLE_FRAMES);
    // The NEW BEST badge shows with its fireworks going off.
    UIHome::Instance->newRecord->SetActive(true);
    menus.Step(60);
    for (auto _ : state)
        menus.engine.Step(BenchGame::FRAME);
}
BENCHMARK(MenuHomeWithFireworksFrame)->Unit(benchmark::kMicrosecond);
} // namespace
