#pragma once
// What the benchmarks set up alike: a data folder of their own, wiped first, and the real game
// started headless on it as a new process would start it.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "content/Game.h"
#include "engine/base/ProcessWide.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Random.h"

// An empty folder of this name under the system's temporary folder.
inline std::filesystem::path BenchDir(std::string_view name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The game on a fresh folder: process-wide state reset, the shared random generator seeded, scene
// 0 loaded and the given number of frames stepped.
struct BenchGame {
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr std::uint32_t SEED = 1;

    BenchGame(std::string_view dirName, int frames) : engine((ResetProcessWide(), BenchDir(dirName))) {
        Random::InitState(SEED);
        Game::Start(engine);
        Step(frames);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Step(FRAME);
    }

    Engine engine;
};
