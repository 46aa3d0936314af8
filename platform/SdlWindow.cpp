#include "platform/SdlWindow.h"

#include <stdexcept>

#include "engine/runtime/Engine.h"

SdlWindow::SdlWindow(const Options& options) {
    // Android's back button must reach the game as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Window: SDL video could not start (") + SDL_GetError() + ")");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        fallbackReason = SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("Window: no renderer at all (") + SDL_GetError() + ")");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's software renderer may report vsync, but its present copies to the window without waiting.
    hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !isSoftware;
    UpdateGeometry();
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::DriverName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.name ? info.name : "unknown";
}

void SdlWindow::UpdateGeometry() {
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // On high-density screens the target has more pixels than the window has coordinates.
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    area = PlayArea::Fit(outputWidth, outputHeight);
    input.SetGeometry(windowWidth, windowHeight, outputWidth, outputHeight, area);
}

void SdlWindow::ToggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateGeometry();
}

bool SdlWindow::PollEvents(Engine& engine) {
    bool isOpen = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            isOpen = false;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            UpdateGeometry();
            continue;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
        input.Handle(event, engine);
    }
    input.EndEvents();
    return isOpen;
}
