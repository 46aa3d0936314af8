#include "app/Shell.h"

#include <SDL.h>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <future>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/AllocationCounter.h"
#include "app/CacheFolder.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/Report.h"
#include "app/Version.h"
#include "content/Game.h"
#include "content/art/IconArt.h"
#include "engine/base/Debug.h"
#include "engine/base/GeneratedCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/RgbPicture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Random.h"
#include "engine/services/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GlobalData.h"
#include "platform/DesktopServices.h"
#include "platform/OffscreenTarget.h"
#include "platform/Png.h"
#include "platform/SdlAudioDevice.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlWindow.h"

namespace {
using Clock = std::chrono::steady_clock;

// SDL's video subsystem, started early so that it is up by the time the window's place is known; SDL counts starts,
// so the window's own start and stop nest inside this one.
struct VideoStarted {
    VideoStarted() : isStarted(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~VideoStarted() {
        if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    VideoStarted(const VideoStarted&) = delete;
    VideoStarted& operator=(const VideoStarted&) = delete;
    const bool isStarted;
};

// Taken during static initialisation, just after the dynamic loader: the start of "exec to first frame".
__attribute__((init_priority(101))) const Clock::time_point processStart = Clock::now();

constexpr const char* LOG_FILE = "skelmo.log";
// The window's last place and size, in the settings store.
constexpr const char* WINDOW_X_KEY = "window_x";
constexpr const char* WINDOW_Y_KEY = "window_y";
constexpr const char* WINDOW_WIDTH_KEY = "window_width";
constexpr const char* WINDOW_HEIGHT_KEY = "window_height";
constexpr const char* OLD_LOG_FILE = "skelmo.old.log";
constexpr std::uintmax_t MAX_LOG_BYTES = 1 << 20;
[[maybe_unused]] constexpr int LARGE_BUFFER_BYTES = 64 * 1024;

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// CPU time of the whole process so far, all threads.
double ProcessCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The window's size and place: --window, else where it was last closed.
SdlWindow::Options WindowOptions(const ShellOptions& options, const SettingsStore* store) {
    SdlWindow::Options windowOptions;
    windowOptions.title = Version::NAME;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.isFullscreen = options.isFullscreen;
    windowOptions.renderer = options.renderer;
    if (!options.hasWindowSize && store && store->HasKey(WINDOW_WIDTH_KEY) && store->HasKey(WINDOW_HEIGHT_KEY)) {
        windowOptions.width = std::max(store->GetInt(WINDOW_WIDTH_KEY), SdlWindow::MIN_WIDTH);
        windowOptions.height = std::max(store->GetInt(WINDOW_HEIGHT_KEY), SdlWindow::MIN_HEIGHT);
        if (store->HasKey(WINDOW_X_KEY) && store->HasKey(WINDOW_Y_KEY)) {
            windowOptions.x = store->GetInt(WINDOW_X_KEY);
            windowOptions.y = store->GetInt(WINDOW_Y_KEY);
        }
    }
    return windowOptions;
}

// Draws the pictures and the texts' glyphs the first frame shows, ahead of it (the rest are drawn after it); a window
// drawn in software also gets the copies its large scaled pictures are drawn from.
void DrawFirstFrameAhead(Engine& engine, SdlTextCache& texts, std::vector<SdlScaledCopies::Prepared>* copies) {
    // The scene as it stands before its first step shows (nearly) the pictures and texts of the first frame; any
    // other the first frame draws when it needs it.
    DrawList list;
    engine.BuildDrawList(list);
    const Pictures& pictures = engine.GetPictures();
    for (const DrawItem& item : list.items) {
        if (item.picture >= 0 && item.picture < pictures.Count()) pictures.Get(item.picture);
    }
    SdlRenderer::PrepareTexts(list, texts);
    if (copies) *copies = SdlRenderer::PrepareCopies(list, engine.GetPictures(), Screen::height);
}

void ApplyPlayArea(const PlayArea& area) {
    Screen::width = area.width;
    Screen::height = area.height;
}
} // namespace

int Shell::Main(int argc, const char* const* argv) {
    ShellOptions options;
    std::string message;
    switch (CommandLine::Parse(argc, argv, options, message)) {
    case CommandLine::Outcome::Help:
        std::fputs(message.c_str(), stdout);
        return 0;
    case CommandLine::Outcome::Error:
        std::fprintf(stderr, "skelmo: %s\n", message.c_str());
        return USAGE_ERROR;
    case CommandLine::Outcome::Run:
        break;
    }
    if (!options.iconFile.empty()) {
        // The installed icons are drawn by the game itself, like the rest of its art.
        if (Png::WriteFile(options.iconFile, IconArt::Draw(options.iconSize))) return 0;
        std::fprintf(stderr, "skelmo: cannot write the icon to %s\n", options.iconFile.c_str());
        return FAILURE;
    }
    Shell shell(std::move(options));
    return shell.Run();
}

Shell::Shell(ShellOptions value) : options(std::move(value)) {
    autoplay.runLimit = options.autoplayRuns;
}

std::filesystem::path Shell::DefaultDataDir() {
    if (char* path = SDL_GetPrefPath(Version::NAME, Version::NAME)) {
        std::filesystem::path folder = path;
        SDL_free(path);
        return folder;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "skelmo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "skelmo";
}

int Shell::Run() {
    std::string error;
    if (!options.script.empty() && !script.Load(options.script, error)) {
        std::fprintf(stderr, "skelmo: %s\n", error.c_str());
        return USAGE_ERROR;
    }
    // Fonts are needed wherever a frame may be drawn; a missing one stops the program before anything opens. A
    // window's run looks for them on its content thread, before the window opens (see RunWindowed).
    const bool mayDraw = !options.screenshot.empty() || !script.IsEmpty();
    if (options.isHeadless && mayDraw && !FindFonts(error)) {
        std::fprintf(stderr, "skelmo: %s\n", error.c_str());
        return FAILURE;
    }
    seed = options.seed ? *options.seed : std::random_device{}();
    Random::InitState(seed);
    const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    // A folder that cannot be made (a read-only home, a file in the way) leaves the game playing on memory. The
    // settings store says so in one line; nothing else adds its own about the same folder.
    std::error_code folderError;
    std::filesystem::create_directories(dataDir, folderError);
    const bool hasDataFolder = std::filesystem::is_directory(dataDir, folderError);
    // Two copies on one folder would each keep their own picture of the store; the second one stops.
    std::string lockError;
    switch (folderLock.Acquire(dataDir, lockError)) {
    case DataFolderLock::Outcome::Locked:
        break;
    case DataFolderLock::Outcome::HeldByAnother: {
        const std::string text =
            "Skelmo is already running with the data folder " + dataDir.string() + ". Close it first.";
        std::fprintf(stderr, "skelmo: %s\n", text.c_str());
        if (!options.isHeadless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Version::NAME, text.c_str(), nullptr);
        return FAILURE;
    }
    case DataFolderLock::Outcome::Failed:
        // A folder that cannot hold the lock file cannot hold the store either: the store says so.
        if (hasDataFolder) Debug::Log("Data folder: " + lockError);
        break;
    }
    // On the desktop the log also goes to a file in the data folder, for reports from players.
    if (!options.isHeadless && hasDataFolder) {
        std::error_code ignored;
        // One earlier log is kept beside the current one, so the file cannot grow without end.
        const std::filesystem::path log = dataDir / LOG_FILE;
        if (std::filesystem::file_size(log, ignored) > MAX_LOG_BYTES && !ignored)
            std::filesystem::rename(log, dataDir / OLD_LOG_FILE, ignored);
        Debug::SetLogFile(log);
    }
    UseCache();
    try {
        if (!options.isHeadless) return RunWindowed(dataDir, hasDataFolder);
        Engine engine(dataDir);
        SetUpEngine(engine, dataDir, hasDataFolder);
        return Finish(engine, RunHeadless(engine));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "skelmo: %s\n", failure.what());
        return FAILURE;
    }
}

void Shell::SetUpEngine(Engine& engine, const std::filesystem::path& dataDir, bool hasDataFolder) {
    // Headless runs launch nothing outside the process: the engine logs and counts the address.
    if (!options.isHeadless) {
        engine.openUrl = [](std::string_view url) {
            if (SDL_OpenURL(std::string(url).c_str()) != 0)
                Debug::Log("Application: cannot open " + std::string(url) + " (" + SDL_GetError() + ")");
        };
    }
    if (options.isDemo) return;
    DesktopServiceOptions services;
    services.ads = options.ads;
    services.consent = options.consent;
    // Headless runs are stepped, not timed: a video is ready the moment it could load.
    services.adLoadSeconds = options.isHeadless ? 0 : LocalAdNetwork::WINDOWED_LOAD_SECONDS;
    if (hasDataFolder) services.dataDir = dataDir;
    services.probeAddress = options.probeUrl;
    services.signInSucceeds = options.signInSucceeds;
    services.permission = options.permission;
    // The share sheet's text goes to the clipboard, which only a windowed run has.
    if (!options.isHeadless)
        services.setClipboard = [](const std::string& text) {
            if (SDL_SetClipboardText(text.c_str()) != 0)
                Debug::Log(std::string("Plugin: cannot set the clipboard (") + SDL_GetError() + ")");
        };
    InstallDesktopServices(engine, services);
}

bool Shell::FindFonts(std::string& error) {
    return options.font.empty() ? FontFiles::FindDejaVu(fonts, error) : FontFiles::FromFile(options.font, fonts, error);
}

void Shell::UseCache() {
    if (options.isCacheOff) return;
    const std::string version = CacheFolder::GeneratorVersion();
    if (version.empty()) {
        Debug::Log("Cache: the program has no build id; generated pictures and sounds are made anew");
        return;
    }
    // The folder is made when the first entry is written; one that cannot be only costs the time to draw.
    GeneratedCache::SetActive(std::make_shared<GeneratedCache>(CacheFolder::Choose(options.cacheDir), version));
}

void Shell::StartContent(Engine& engine) {
    if (options.isDemo)
        DemoScene::Start(engine);
    else
        Game::Start(engine);
}

bool Shell::BeforeFrame(Engine& engine, long long frame) {
    std::string error;
    if (!script.BeforeFrame(frame, engine, error)) {
        std::fprintf(stderr, "skelmo: %s\n", error.c_str());
        return false;
    }
    if (options.isAutoplay) autoplay.BeforeFrame(engine);
    return true;
}

void Shell::AfterFrame(uint64_t allocationsInFrame, double updateMicros, double renderMicros, bool hasRendered) {
    updateTimes.Add(updateMicros);
    if (hasRendered) renderTimes.Add(renderMicros);
    if (!options.hasReport) return;
    // The one flag, read directly: the report's whole state read allocates and walks every object.
    const bool isInPlay = GlobalData::isInGamePlay;
    if (isInPlay && !wasInPlay) playFrames = 0;
    wasInPlay = isInPlay;
    if (!isInPlay || ++playFrames <= WARM_UP_FRAMES) return;
    countedFrames++;
    countedAllocations += allocationsInFrame;
    framesByAllocations[std::min<uint64_t>(allocationsInFrame, ALLOCATION_BINS - 1)] += 1;
}

void Shell::MarkFirstFrame() {
    if (hasPresented) return;
    hasPresented = true;
    firstFrameMillis = MicrosSince(processStart) / 1000.0;
#if defined(__GLIBC__)
    // From here on buffers of 64 KiB and more (pictures on their way to the GPU, sound payloads read from the
    // cache) come from the system and go back to it when freed. glibc's default threshold slides up after the first
    // such free and then keeps them in the heap, where the freed space stays resident (about 3 MiB of a windowed
    // run). Not before the first frame: the content thread's maps and unmaps would hold up the window's opening,
    // which maps the display's libraries at the same time.
    mallopt(M_MMAP_THRESHOLD, LARGE_BUFFER_BYTES);
#endif
}

bool Shell::WriteScreenshot(Renderer& renderer, const std::filesystem::path& file) {
    RgbPicture picture;
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (renderer.ReadPixels(0, 0, Screen::width, Screen::height, picture) && Png::WriteFile(file, picture)) return true;
    Debug::Log("Screenshot: cannot write " + file.string());
    hasScreenshotFailed = true;
    return false;
}

void Shell::RenderNow(Engine& engine, SdlRenderer& renderer) {
    DrawList list;
    engine.BuildDrawList(list);
    renderer.Render(list);
}

int Shell::RunWindowed(const std::filesystem::path& dataDir, bool hasDataFolder) {
    // Opening a window takes SDL and the display a while. SDL's video starts on this thread at once while a second
    // thread looks for the fonts, builds the engine, reads the window's last place from its store and builds the
    // content; the window opens as soon as its place is known. The content is built at the play area the window is
    // expected to have (a different real size is applied before the first frame, as any resize is). Nothing else
    // touches the engine until the thread is joined.
    std::unique_ptr<Engine> built;
    std::exception_ptr contentFailure;
    std::optional<VideoStarted> video;
    std::unique_ptr<SdlWindow> opened;
    std::unique_ptr<SdlTextCache> texts;
    Picture icon;
    // The window's own choice, made the same way, is read once it is open; a user's SDL_RENDER_DRIVER counts as
    // accelerated here, which only costs the first frame its prepared copies.
    const bool isSoftware = RendererChoice::Decide(options.renderer, RendererChoice::ReadGraphicsFacts()).isSoftware;
    std::vector<SdlScaledCopies::Prepared> preparedCopies;
    {
        std::promise<SdlWindow::Options> placement;
        std::future<SdlWindow::Options> placed = placement.get_future();
        std::jthread content([&] {
            bool isPlaced = false;
            auto place = [&](const SettingsStore* store) {
                const SdlWindow::Options windowOptions = WindowOptions(options, store);
                ApplyPlayArea(PlayArea::Fit(windowOptions.width, windowOptions.height));
                placement.set_value(windowOptions);
                isPlaced = true;
            };
            try {
                if (std::string error; !FindFonts(error)) throw std::runtime_error(error);
                // Without a store there is no last place to read, and the window need not wait while one is made.
                std::error_code ignored;
                if (!std::filesystem::exists(dataDir / Engine::SETTINGS_FILE, ignored)) place(nullptr);
                built = std::make_unique<Engine>(dataDir);
                if (!isPlaced) place(&built->Settings());
                SetUpEngine(*built, dataDir, hasDataFolder);
                StartContent(*built);
                // The fonts open here too, and the first frame's glyphs are drawn: only their upload waits.
                texts = std::make_unique<SdlTextCache>(nullptr, fonts);
                DrawFirstFrameAhead(*built, *texts, isSoftware ? &preparedCopies : nullptr);
                icon = IconArt::Draw(IconArt::WINDOW_SIZE);
            } catch (...) {
                if (isPlaced)
                    contentFailure = std::current_exception();
                else
                    placement.set_exception(std::current_exception());
            }
        });
        video.emplace();
        // A failure to build the engine comes out of the future here; the thread is joined on the way out.
        opened = std::make_unique<SdlWindow>(placed.get());
    }
    if (contentFailure) std::rethrow_exception(contentFailure);
    Engine& engine = *built;
    SettingsStore& store = engine.Settings();
    SdlWindow& window = *opened;
    window.SetIcon(icon);
    SdlRenderer renderer(window.GetRenderer(), engine.GetPictures(), std::move(texts));
    // The window keeps its renderer, and so its textures, for the whole run: the pixels need not stay in memory.
    renderer.SetDropsUploadedPixels(true);
    renderer.SetCopiesRects(window.IsSoftware());
    if (window.IsSoftware()) renderer.AdoptPreparedCopies(std::move(preparedCopies));
    Game::ReleaseSharedArt();
    PlayArea area = window.GetPlayArea();
    renderer.SetPlayArea(area);
    ApplyPlayArea(area);
    if (!window.FallbackReason().empty())
        Debug::Log("Window: no accelerated renderer (" + window.FallbackReason() + "); drawing in software");
    Debug::Log("Window: drawing with " + window.DriverName() + (window.HasVsync() ? ", vsync" : ", no vsync") + " (" +
               window.Decision().reason + ")");
    windowFigures =
        WindowFigures{window.DriverName(),
                      RendererChoice::Name(options.renderer),
                      window.FallbackReason().empty() ? window.Decision().reason
                                                      : "no accelerated renderer: " + window.FallbackReason(),
                      window.HasVsync(),
                      {},
                      {}};
    engine.SetRenderer(&renderer);
    // The audio device opens after the first frame is shown; until then the engine advances the sources itself.
    SdlAudioDevice audio(engine.GetMixer());

    int status = 0;
    bool hasFinalScreenshot = false;
    Clock::time_point previousStart = Clock::now();
    double previousCpu = 0;
    while (true) {
        const Clock::time_point frameStart = Clock::now();
        const double cpu = ProcessCpuMicros();
        if (frames > 0) frameCpuTimes.Add(cpu - previousCpu);
        previousCpu = cpu;
        const uint64_t allocationsBefore = AllocationCounter::Count();
        if (!window.PollEvents(engine)) break;
        // A renderer that lost its textures (a device reset) uploads every picture and text again as it is drawn.
        if (window.TakeTexturesLost()) renderer.ForgetTextures();
        if (!(window.GetPlayArea() == area)) {
            area = window.GetPlayArea();
            renderer.SetPlayArea(area);
            ApplyPlayArea(area);
        }
        const long long frame = ++frames;
        if (!BeforeFrame(engine, frame)) {
            status = USAGE_ERROR;
            break;
        }
        const float realDelta =
            frame == 1 ? 1.0f / 60.0f : std::chrono::duration<float>(frameStart - previousStart).count();
        previousStart = frameStart;
        const Clock::time_point stepStart = Clock::now();
        engine.Step(realDelta);
        const double stepMicros = MicrosSince(stepStart);
        for (const auto& file : script.ScreenshotsThisFrame())
            WriteScreenshot(renderer, file);
        const bool isLast = options.frames && frame >= *options.frames;
        if (isLast && !options.screenshot.empty()) hasFinalScreenshot = WriteScreenshot(renderer, options.screenshot);
        const Clock::time_point presentStart = Clock::now();
        window.Present();
        presentTimes.Add(MicrosSince(presentStart));
        if (!hasPresented) {
            MarkFirstFrame();
            window.StartPads();
            engine.SetAudioDeviceOpen(audio.Open());
            // The pictures no screen has shown yet wait in the cache rather than in memory.
            pictureBuilder.Start(engine.GetPictures(), false);
        }
        AfterFrame(AllocationCounter::Count() - allocationsBefore, stepMicros - renderer.LastRenderMicros(),
                   renderer.LastRenderMicros(), true);
        if (isLast || engine.quitRequested) break;
        // Without vsync the frame rate is capped by sleeping off the rest of the frame.
        if (!window.HasVsync() && engine.targetFrameRate > 0) {
            const auto budget = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / engine.targetFrameRate));
            std::this_thread::sleep_until(frameStart + budget);
        }
    }
    if (status == 0 && !options.screenshot.empty() && !hasFinalScreenshot) {
        RenderNow(engine, renderer);
        WriteScreenshot(renderer, options.screenshot);
    }
    const SdlWindow::Placement placement = window.GetPlacement();
    if (placement.width > 0 && placement.height > 0) {
        store.SetInt(WINDOW_X_KEY, placement.x);
        store.SetInt(WINDOW_Y_KEY, placement.y);
        store.SetInt(WINDOW_WIDTH_KEY, placement.width);
        store.SetInt(WINDOW_HEIGHT_KEY, placement.height);
    }
    engine.SetRenderer(nullptr);
    audio.Close();
    engine.SetAudioDeviceOpen(false);
    return Finish(engine, status);
}

int Shell::RunHeadless(Engine& engine) {
    const PlayArea area = PlayArea::Fit(options.windowWidth, options.windowHeight);
    ApplyPlayArea(area);
    engine.SetAudioDeviceOpen(false);
    // The software target exists only when some frame is to be captured.
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    if (!options.screenshot.empty() || !script.IsEmpty()) {
        target = std::make_unique<OffscreenTarget>(area.width, area.height);
        renderer = std::make_unique<SdlRenderer>(target->GetRenderer(), engine.GetPictures(), fonts);
        renderer->SetPlayArea({0, 0, area.width, area.height});
    }
    StartContent(engine);

    const long long last = options.frames     ? *options.frames
                           : script.IsEmpty() ? DEFAULT_HEADLESS_FRAMES
                                              : std::max(script.LastFrame(), 1LL);
    bool hasFinalScreenshot = false;
    for (long long frame = 1; frame <= last; ++frame) {
        const uint64_t allocationsBefore = AllocationCounter::Count();
        frames = frame;
        if (!BeforeFrame(engine, frame)) return USAGE_ERROR;
        const bool isFinalShot = frame == last && !options.screenshot.empty();
        const bool isShot = renderer && (isFinalShot || !script.ScreenshotsThisFrame().empty());
        // Frames are drawn on request: for a screenshot, or when a share capture asks during the frame.
        engine.SetRenderer(renderer.get(), true);
        if (isShot) engine.RequestDraw();
        const Clock::time_point stepStart = Clock::now();
        engine.Step(options.frameTime);
        const double stepMicros = MicrosSince(stepStart);
        const bool isDrawn = renderer && engine.HasDrawnLastFrame();
        engine.SetRenderer(nullptr);
        if (isShot) {
            for (const auto& file : script.ScreenshotsThisFrame())
                WriteScreenshot(*renderer, file);
            if (isFinalShot) hasFinalScreenshot = WriteScreenshot(*renderer, options.screenshot);
        }
        MarkFirstFrame();
        // Only a run that draws needs the pictures at all.
        if (frame == 1 && renderer) pictureBuilder.Start(engine.GetPictures());
        const double renderMicros = isDrawn ? renderer->LastRenderMicros() : 0;
        AfterFrame(AllocationCounter::Count() - allocationsBefore, stepMicros - renderMicros, renderMicros, isDrawn);
        if (engine.quitRequested) break;
    }
    // The game quit before the last frame: the screenshot shows where it stopped.
    if (!options.screenshot.empty() && !hasFinalScreenshot && !hasScreenshotFailed) {
        RenderNow(engine, *renderer);
        WriteScreenshot(*renderer, options.screenshot);
    }
    return 0;
}

int Shell::Finish(Engine& engine, int status) {
    if (status == 0 && options.hasReport) {
        RunFigures figures;
        figures.frames = frames;
        figures.seed = seed;
        figures.update = updateTimes.Summarize();
        figures.render = renderTimes.Summarize();
        if (countedFrames > 0) {
            // The typical frame: the median. Events that build objects (a bullet emitter, a pool's new
            // high-water mark) allocate on their own frames; the total and their count show them.
            const long long middle = countedFrames / 2;
            long long seen = 0;
            std::size_t median = 0;
            while (median + 1 < ALLOCATION_BINS && seen + static_cast<long long>(framesByAllocations[median]) <= middle)
                seen += static_cast<long long>(framesByAllocations[median++]);
            figures.allocationsPerFrameInPlay = static_cast<long long>(median);
            figures.allocationsInPlay = countedAllocations;
            figures.framesInPlay = countedFrames;
            figures.framesAllocatingInPlay = countedFrames - static_cast<long long>(framesByAllocations[0]);
        }
        figures.peakRssKiB = Report::PeakRssKiB();
        figures.firstFrameMillis = firstFrameMillis;
        if (windowFigures) {
            figures.window = *windowFigures;
            figures.window->present = presentTimes.Summarize();
            figures.window->frameCpu = frameCpuTimes.Summarize();
        }
        std::printf("%s\n", Report::Write(engine, figures).c_str());
        std::fflush(stdout);
    }
    if (status == 0 && hasScreenshotFailed) status = FAILURE;
    return status;
}
