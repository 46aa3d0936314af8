// The game in the browser. The page's persistent storage is loaded into the data folder first; then the window (the
// page's canvas, sized by the page to the largest 9:16 box in the viewport), the content (built on the main thread:
// the browser build has no threads, which it tells the engine first) and the audio output are made, and the browser
// calls one frame per display refresh. The frame is the desktop window's loop body: events, engine step, present.

#include <emscripten/emscripten.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/FrameStats.h"
#include "app/Report.h"
#include "app/Version.h"
#include "content/Game.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/PictureBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Random.h"
#include "engine/services/Screen.h"
#include "engine/tasks/Background.h"
#include "engine/ui/UISystem.h"
#include "platform/DesktopServices.h"
#include "platform/FontFiles.h"
#include "platform/SdlAudioDevice.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlWindow.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStorage.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr const char* DATA_FOLDER = "/data";
// The canvas size asked for; the page's style decides the real one, which the window reads back.
constexpr int CANVAS_WIDTH = 540;
constexpr int CANVAS_HEIGHT = 960;
// A frame longer than this (a page that was hidden, a debugger stop) advances the game by this much only.
constexpr float MAX_FRAME_SECONDS = 0.1f;
// The main thread's time each frame gives to drawing pictures ahead of their first use.
constexpr std::chrono::microseconds PICTURE_SLICE{4000};

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void ApplyPlayArea(const PlayArea& area) {
    Screen::width = area.width;
    Screen::height = area.height;
}

SdlWindow::Options CanvasOptions() {
    SdlWindow::Options options;
    options.title = Version::NAME;
    options.width = CANVAS_WIDTH;
    options.height = CANVAS_HEIGHT;
    return options;
}

class WebGame {
public:
    explicit WebGame(const FontFiles& fonts)
        : engine(DATA_FOLDER), window(CanvasOptions()), renderer(window.GetRenderer(), engine.GetPictures(), fonts),
          audio(engine.GetMixer()) {
        engine.openUrl = [](std::string_view url) { SDL_OpenURL(std::string(url).c_str()); };
        // The stand-ins of the phone's services, as on the desktop; analytics go to a file in the saved folder.
        // The desktop's data-folder lock has no use here: one page is one process, and IDBFS has no locks.
        DesktopServiceOptions services;
        services.dataDir = DATA_FOLDER;
        InstallDesktopServices(engine, services);
        area = window.GetPlayArea();
        renderer.SetPlayArea(area);
        ApplyPlayArea(area);
        if (!window.FallbackReason().empty())
            Debug::Log("Window: no accelerated renderer (" + window.FallbackReason() + "); drawing in software");
        Debug::Log("Window: drawing with " + window.DriverName());
        Game::Start(engine);
        engine.SetRenderer(&renderer);
    }

    void Frame() {
        if (isClosed) return;
        const Clock::time_point frameStart = Clock::now();
        if (!window.PollEvents(engine)) {
            Close();
            return;
        }
        if (!(window.GetPlayArea() == area)) {
            area = window.GetPlayArea();
            renderer.SetPlayArea(area);
            ApplyPlayArea(area);
        }
        const float realDelta =
            frames == 0 ? 1.0f / 60.0f : std::chrono::duration<float>(frameStart - previousStart).count();
        previousStart = frameStart;
        ++frames;
        const Clock::time_point stepStart = Clock::now();
        engine.Step(std::min(realDelta, MAX_FRAME_SECONDS));
        const double stepMicros = MicrosSince(stepStart);
        window.Present();
        updateTimes.Add(stepMicros - renderer.LastRenderMicros());
        renderTimes.Add(renderer.LastRenderMicros());
        if (frames == 1) {
            // Browsers start sound only after a touch or a key; SDL resumes the output on the first one.
            engine.SetAudioDeviceOpen(audio.Open());
            WebPage::NotifyFirstFrame();
            pictureBuilder.Start(engine.GetPictures());
        } else {
            // Without threads the pictures the first frame did not need are drawn a slice of each frame at a time.
            pictureBuilder.DrawFor(PICTURE_SLICE);
        }
        if (engine.quitRequested) Close();
    }

    // The report's JSON, as the desktop's --report prints it, for the page and its tests.
    std::string ReportJson() {
        RunFigures figures;
        figures.frames = frames;
        figures.update = updateTimes.Summarize();
        figures.render = renderTimes.Summarize();
        return Report::Write(engine, figures);
    }

    // Where an active object is, as fractions of the canvas from its top-left, and its turn about the view axis.
    std::string FindJson(std::string_view name) {
        GameObject* object = engine.Find(name, true);
        if (!object) return "null";
        nlohmann::json found;
        found["rotation"] = object->transform.EulerAngles().z;
        if (UISystem::CanvasOf(*object)) {
            const Vector2 centre = UISystem::ScreenCentreOf(*object);
            int outputWidth = 1, outputHeight = 1;
            SDL_GetRendererOutputSize(window.GetRenderer(), &outputWidth, &outputHeight);
            found["x"] = (static_cast<float>(area.x) + centre.x) / static_cast<float>(outputWidth);
            found["y"] = (static_cast<float>(area.y + area.height) - centre.y) / static_cast<float>(outputHeight);
        }
        return found.dump();
    }

private:
    void Close() {
        isClosed = true;
        emscripten_cancel_main_loop();
        engine.SetRenderer(nullptr);
        audio.Close();
        engine.SetAudioDeviceOpen(false);
        WebStorage::SyncNow();
        WebPage::NotifyClosed();
    }

    Engine engine;
    SdlWindow window;
    SdlRenderer renderer;
    SdlAudioDevice audio;
    PlayArea area;
    long long frames = 0;
    bool isClosed = false;
    Clock::time_point previousStart = Clock::now();
    FrameStats updateTimes;
    FrameStats renderTimes;
    PictureBuilder pictureBuilder;
};

// The page's ?seed=N replays a run as the desktop's --seed does; otherwise each load plays a new one.
uint32_t Seed() {
    // clang-format off
    const double given = EM_ASM_DOUBLE({
        const text = new URLSearchParams(location.search).get("seed");
        return text !== null && /^[0-9]+$/.test(text) ? Number(text) : -1;
    });
    // clang-format on
    if (given >= 0 && given <= 4294967295.0) return static_cast<uint32_t>(given);
    return static_cast<uint32_t>(emscripten_random() * 4294967295.0);
}

// Lives until the page goes away; the browser never returns from the main loop.
WebGame* game = nullptr;
std::string answer;

void RunFrame() {
    game->Frame();
}

void Start() {
    FontFiles fonts;
    std::string error;
    if (!FontFiles::FindDejaVu(fonts, error)) {
        std::fprintf(stderr, "skelmo: %s\n", error.c_str());
        return;
    }
    Random::InitState(Seed());
    try {
        game = new WebGame(fonts);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "skelmo: %s\n", failure.what());
        return;
    }
    WebPage::TrapBack();
    // A hidden page may never come back: the game hears of it at once (it pauses and saves), then the folder is
    // written.
    WebPage::OnHidden([] {
        game->Frame();
        WebStorage::SyncNow();
    });
    emscripten_set_main_loop(RunFrame, 0, 0);
}
} // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* skelmo_report() {
    answer = game ? game->ReportJson() : "null";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* skelmo_find(const char* name) {
    answer = game ? game->FindJson(name) : "null";
    return answer.c_str();
}
}

int main() {
    // The browser build has no threads (SDL and SQLite are built without them): slow work such as the music runs on
    // the main thread between frames.
    Background::SetThreadsAvailable(false);
    WebStorage::Mount(DATA_FOLDER, Start);
    // Returning keeps the program alive: the storage's callback starts the game.
    return 0;
}
