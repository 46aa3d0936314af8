// Start-up by stage: each step the process takes between exec and its first frame, timed on its own. The
// generators run again in every iteration (nothing cached), so each figure is what a cold start pays.
//
//   build/skelmo_bench --benchmark_filter=Startup
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/Game.h"
#include "content/SceneValues.h"
#include "content/art/FallingArt.h"
#include "content/art/PlayfieldArt.h"
#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "content/audio/GameSounds.h"
#include "engine/base/ProcessWide.h"
#include "engine/render/Pictures.h"
#include "engine/runtime/Engine.h"
#include "platform/FontFiles.h"

namespace {
std::filesystem::path BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "skelmo-bench-startup";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void StartupInterfaceArt(benchmark::State& state) {
    for (auto _ : state) {
        Pictures pictures;
        UiArt::Generate(pictures);
        RewardArt::Generate(pictures);
        benchmark::DoNotOptimize(pictures.Count());
    }
}
BENCHMARK(StartupInterfaceArt)->Unit(benchmark::kMillisecond);

void StartupPlayfieldArt(benchmark::State& state) {
    for (auto _ : state) {
        Pictures pictures;
        PlayfieldArt::Generate(pictures, SceneValues::PLATFORM_WIDTH, SceneValues::PLATFORM_THICKNESS);
        FallingArt::Generate(pictures);
        benchmark::DoNotOptimize(pictures.Count());
    }
}
BENCHMARK(StartupPlayfieldArt)->Unit(benchmark::kMillisecond);

// The nine effects; the music is measured apart.
void StartupSoundEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view name : GameSounds::Names()) {
            if (name != GameSounds::MUSIC) benchmark::DoNotOptimize(GameSounds::Synthesize(name));
        }
    }
}
BENCHMARK(StartupSoundEffects)->Unit(benchmark::kMillisecond);

void StartupMusic(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GameSounds::Synthesize(GameSounds::MUSIC));
}
BENCHMARK(StartupMusic)->Unit(benchmark::kMillisecond);

void StartupFontLookup(benchmark::State& state) {
    for (auto _ : state) {
        FontFiles fonts;
        std::string error;
        if (!FontFiles::FindDejaVu(fonts, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(fonts);
    }
}
BENCHMARK(StartupFontLookup)->Unit(benchmark::kMillisecond);

// The engine with its settings store opened on an empty folder.
void StartupStoreOpen(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir();
    for (auto _ : state) {
        ResetProcessWide();
        Engine engine(dir);
        benchmark::DoNotOptimize(&engine);
    }
}
BENCHMARK(StartupStoreOpen)->Unit(benchmark::kMillisecond);

// Scene 0 built from art and sounds already made (the process made them once, before the loop).
void StartupSceneBuild(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir();
    {
        ResetProcessWide();
        Engine warm(dir);
        Game::Start(warm);
    }
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcessWide();
        auto engine = std::make_unique<Engine>(dir);
        state.ResumeTiming();
        Game::Start(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupSceneBuild)->Unit(benchmark::kMillisecond);

void StartupFirstStep(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir();
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcessWide();
        auto engine = std::make_unique<Engine>(dir);
        Game::Start(*engine);
        state.ResumeTiming();
        engine->Step(1.0f / 60.0f);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupFirstStep)->Unit(benchmark::kMillisecond);
} // namespace
