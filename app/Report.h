#pragma once
// The --report summary: one JSON object printed at exit with the run's frames and seed, the game's flags, score,
// coins and power levels, every key of the settings store, the active panels, the engine's counters and the
// performance figures. Game fields appear only when a game is running (not in the demo).

#include <cstdint>
#include <optional>
#include <string>

#include "app/FrameStats.h"

class Engine;

// What a windowed run drew with, and what its frames cost beyond the step.
struct WindowFigures {
    // SDL's name of the renderer that ran ("opengl", "software", ...), what --renderer asked and why it was chosen.
    std::string driver;
    std::string requested;
    std::string reason;
    bool hasVsync = false;
    // SDL_RenderPresent's wall time, and the process's CPU time from one frame's start to the next (all threads:
    // a GL driver's own drawing threads, the audio mixer and the picture builder too).
    FrameStats::Summary present;
    FrameStats::Summary frameCpu;
};

struct RunFigures {
    long long frames = 0;
    uint32_t seed = 0;
    FrameStats::Summary update;
    FrameStats::Summary render;
    // Median operator-new calls per frame in play after each run's warm-up; none when no such frame was seen.
    std::optional<double> allocationsPerFrameInPlay;
    // All of them over those frames, how many frames there were, and how many allocated at all.
    uint64_t allocationsInPlay = 0;
    long long framesInPlay = 0;
    long long framesAllocatingInPlay = 0;
    long long peakRssKiB = 0;
    double firstFrameMillis = 0;
    // None in a headless run.
    std::optional<WindowFigures> window;
};

class Report {
public:
    // The summary of the engine's state and the run's figures, as one line of JSON.
    static std::string Write(Engine& engine, const RunFigures& figures);
    // The process's peak resident set so far, in KiB.
    static long long PeakRssKiB();
};
