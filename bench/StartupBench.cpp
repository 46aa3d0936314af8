// Start-up by stage: each step the process takes between exec and its first frame, timed on its own, and what the
// pictures and sounds cost from the cache of generated data. The generators run again in every iteration of the
// uncached stages, so each of those figures is what a start with a cold cache (or none) pays. Since pictures are
// drawn when first needed, only the first frame's pictures are on the way to the first frame; all the art is
// drawn after it (its figure is the builder's work).
//
//   build/skelmo_bench --benchmark_filter=Startup
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchGame.h"
#include "content/Game.h"
#include "content/SceneValues.h"
#include "content/art/CharacterArt.h"
#include "content/art/FallingArt.h"
#include "content/art/GiftArt.h"
#include "content/art/PlayfieldArt.h"
#include "content/art/RewardArt.h"
#include "content/art/RunArt.h"
#include "content/art/UiArt.h"
#include "content/audio/GameSounds.h"
#include "engine/audio/ClipCache.h"
#include "engine/base/GeneratedCache.h"
#include "engine/base/ProcessWide.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/runtime/Engine.h"
#include "platform/FontFiles.h"

namespace {
// Every picture of the game's art as recipes, none drawn.
Pictures AllArt() {
    Pictures pictures;
    PlayfieldArt::Generate(pictures, SceneValues::PLATFORM_WIDTH, SceneValues::PLATFORM_THICKNESS);
    FallingArt::Generate(pictures);
    UiArt::Generate(pictures);
    RewardArt::Generate(pictures);
    GiftArt::Generate(pictures);
    CharacterArt::Generate(pictures);
    RunArt::Generate(pictures);
    return pictures;
}

void DrawAll(const Pictures& pictures) {
    for (int id = 0; id < pictures.Count(); ++id)
        benchmark::DoNotOptimize(pictures.Get(id).pixels.data());
}

// The names of the pictures the home screen's first frame shows.
std::vector<std::string> FirstFramePictures() {
    ResetProcessWide();
    Engine engine(BenchDir("skelmo-bench-startup"));
    Game::Start(engine);
    engine.Step(1.0f / 60.0f);
    DrawList list;
    engine.BuildDrawList(list);
    std::vector<std::string> names;
    for (const DrawItem& item : list.items) {
        if (item.picture != Pictures::NONE) names.push_back(engine.GetPictures().Name(item.picture));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void DrawNamed(const Pictures& pictures, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        benchmark::DoNotOptimize(pictures.Get(pictures.Find(name)).pixels.data());
}

// A cache in a fresh folder for the length of a benchmark.
struct BenchCache {
    BenchCache() {
        GeneratedCache::SetActive(
            std::make_shared<GeneratedCache>(BenchDir("skelmo-bench-startup") / "cache", "bench"));
    }
    ~BenchCache() { ResetProcessWide(); }
};

void StartupInterfaceArt(benchmark::State& state) {
    for (auto _ : state) {
        Pictures pictures;
        UiArt::Generate(pictures);
        RewardArt::Generate(pictures);
        GiftArt::Generate(pictures);
        DrawAll(pictures);
    }
}
BENCHMARK(StartupInterfaceArt)->Unit(benchmark::kMillisecond);

void StartupPlayfieldArt(benchmark::State& state) {
    for (auto _ : state) {
        Pictures pictures;
        PlayfieldArt::Generate(pictures, SceneValues::PLATFORM_WIDTH, SceneValues::PLATFORM_THICKNESS);
        FallingArt::Generate(pictures);
        CharacterArt::Generate(pictures);
        RunArt::Generate(pictures);
        DrawAll(pictures);
    }
}
BENCHMARK(StartupPlayfieldArt)->Unit(benchmark::kMillisecond);

// Only the pictures of the first frame, drawn: what a window's start pays for art before it (cold cache).
void StartupFirstFramePictures(benchmark::State& state) {
    const std::vector<std::string> names = FirstFramePictures();
    for (auto _ : state)
        DrawNamed(AllArt(), names);
    state.counters["pictures"] = static_cast<double>(names.size());
}
BENCHMARK(StartupFirstFramePictures)->Unit(benchmark::kMillisecond);

// The same read from a warm cache.
void StartupCachedFirstFramePictures(benchmark::State& state) {
    const std::vector<std::string> names = FirstFramePictures();
    BenchCache cache;
    DrawAll(AllArt());
    for (auto _ : state)
        DrawNamed(AllArt(), names);
}
BENCHMARK(StartupCachedFirstFramePictures)->Unit(benchmark::kMillisecond);

// Every picture of the game read from a warm cache (the builder's work after the first frame on a warm start).
void StartupCachedArt(benchmark::State& state) {
    BenchCache cache;
    DrawAll(AllArt());
    for (auto _ : state)
        DrawAll(AllArt());
}
BENCHMARK(StartupCachedArt)->Unit(benchmark::kMillisecond);

// The effects and the music read from a warm cache.
void StartupCachedSounds(benchmark::State& state) {
    BenchCache cache;
    auto readAll = [] {
        for (std::string_view name : GameSounds::Names())
            benchmark::DoNotOptimize(ClipCache::Get(name, [name] { return GameSounds::Synthesize(name); }));
    };
    readAll();
    for (auto _ : state)
        readAll();
}
BENCHMARK(StartupCachedSounds)->Unit(benchmark::kMillisecond);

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
    const std::filesystem::path dir = BenchDir("skelmo-bench-startup");
    for (auto _ : state) {
        ResetProcessWide();
        Engine engine(dir);
        benchmark::DoNotOptimize(&engine);
    }
}
BENCHMARK(StartupStoreOpen)->Unit(benchmark::kMillisecond);

// Scene 0 built from sounds already made (the process made them once, before the loop); its art is recipes only.
void StartupSceneBuild(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir("skelmo-bench-startup");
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
    const std::filesystem::path dir = BenchDir("skelmo-bench-startup");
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
