#pragma once
// The desktop program: reads the command line, builds the engine on the data folder, starts the game (or the demo)
// and runs the frame loop, either in a window (real frame time, vsync or a sleep cap, audio device) or headless
// (fixed frame time, no window, no audio device, drawing only on the frames that are captured). Scripted input,
// the autoplay bot, screenshots and the JSON report hook into the same loop.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/FrameStats.h"
#include "app/Report.h"
#include "app/Script.h"
#include "app/ShellOptions.h"
#include "engine/render/PictureBuilder.h"
#include "platform/DataFolderLock.h"
#include "platform/FontFiles.h"
#include "platform/SdlTextCache.h"

class Engine;
class Renderer;
class SdlRenderer;

class Shell {
public:
    static constexpr int FAILURE = 1;
    static constexpr int USAGE_ERROR = 2;
    // Frames a headless run takes when neither --frames nor a script says.
    static constexpr long long DEFAULT_HEADLESS_FRAMES = 60;
    // Frames of each run of play left out of the allocation figure while pools and caches warm up.
    static constexpr long long WARM_UP_FRAMES = 120;

    // The whole program: parse, run, report; returns the exit status.
    static int Main(int argc, const char* const* argv);

    explicit Shell(ShellOptions options);
    // Runs to the end (frames done, window closed or the game quit); returns the exit status.
    int Run();

    // The data folder used when none is given: SDL's per-user folder, else $XDG_DATA_HOME/skelmo.
    static std::filesystem::path DefaultDataDir();

private:
    // Builds the engine too (on a second thread, while the window opens); returns the exit status after Finish.
    int RunWindowed(const std::filesystem::path& dataDir, bool hasDataFolder);
    int RunHeadless(Engine& engine);
    // Makes the process read and write the cache of generated pictures and sounds, unless it is turned off.
    void UseCache();
    // The fonts of --font, else DejaVu Sans; false with the reason when they are not there.
    bool FindFonts(std::string& error);
    // The outside services' stand-ins and the web-address hook of a new engine.
    void SetUpEngine(Engine& engine, const std::filesystem::path& dataDir, bool hasDataFolder);
    void StartContent(Engine& engine);
    // Script and bot input for the frame about to run; false (with the message printed) on a script error.
    bool BeforeFrame(Engine& engine, long long frame);
    // Timings and the allocation figure of the frame just run.
    void AfterFrame(uint64_t allocationsInFrame, double updateMicros, double renderMicros, bool hasRendered);
    // Writes the picture drawn this frame; false (logged) when it cannot.
    bool WriteScreenshot(Renderer& renderer, const std::filesystem::path& file);
    // Draws the engine's current state once more, for a screenshot after the loop ended early.
    void RenderNow(Engine& engine, SdlRenderer& renderer);
    void MarkFirstFrame();
    int Finish(Engine& engine, int status);

    ShellOptions options;
    // Held from before the engine opens the folder until the program ends.
    DataFolderLock folderLock;
    Script script;
    Autoplay autoplay;
    FontFiles fonts;
    // Draws the pictures the first frame did not need, after it.
    PictureBuilder pictureBuilder;
    uint32_t seed = 0;
    long long frames = 0;
    FrameStats updateTimes;
    FrameStats renderTimes;
    FrameStats presentTimes;
    FrameStats frameCpuTimes;
    // Set by a windowed run: what it drew with (the rest of WindowFigures is filled in at the end).
    std::optional<WindowFigures> windowFigures;
    double firstFrameMillis = 0;
    bool hasPresented = false;
    bool hasScreenshotFailed = false;
    // The allocation figure: frames of the current run of play, and the sums over the counted ones.
    bool wasInPlay = false;
    long long playFrames = 0;
    long long countedFrames = 0;
    uint64_t countedAllocations = 0;
    // How many counted frames in play made each number of allocations (the last entry: that many or
    // more), for the median in bounded memory.
    static constexpr std::size_t ALLOCATION_BINS = 256;
    std::array<uint64_t, ALLOCATION_BINS> framesByAllocations{};
};
