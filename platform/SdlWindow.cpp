/*
 * Opens a window, gives it a renderer and feeds SDL's event queue to the game's input. The
 * constructor works in order: video, window, renderer, then the geometry and placement read from
 * them. After that PollEvents drives the class: size and display changes go through
 * UpdateGeometry, which refits the play area and hands the input the same numbers. A lost device
 * only raises a flag, which stays up until TakeTexturesLost collects it.
 */
#include "platform/SdlWindow.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Picture.h"
#include "engine/runtime/Engine.h"

SdlWindow::SdlWindow(const Options& options) {
    // Android's back button must reach the game as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Window: SDL video could not start (") + SDL_GetError() + ")");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options.x && options.y && IsOnADisplay(*options.x, *options.y, options.width, options.height)) {
        x = *options.x;
        y = *options.y;
    }
    // Each side is raised to its minimum on its own: a request for 200 by 900 opens as 270 by 900.
    window = SDL_CreateWindow(options.title.c_str(), x, y, std::max(options.width, MIN_WIDTH),
                              std::max(options.height, MIN_HEIGHT), flags);
    // The destructor does not run when a constructor throws, so each failure from here on undoes
    // the earlier steps itself.
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
    }
    decision = RendererChoice::Decide(options.renderer, RendererChoice::ReadGraphicsFacts());
    if (decision.isSoftware) {
        // Else SDL would show the software renderer's frames through an OpenGL texture, loading the GL driver after
        // all. A user's SDL_FRAMEBUFFER_ACCELERATION still wins over this.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) {
        // Copied at once, since the second attempt may overwrite SDL's error text.
        fallbackReason = SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("Window: no renderer at all (") + SDL_GetError() + ")");
    }
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Read from the renderer actually made, because the fallback may have replaced the one decided
    // on.
    isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's software renderer may report vsync, but its present copies to the window without waiting.
    hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !isSoftware;
    UpdateGeometry();
    RememberPlacement();
}

// A failed start leaves hasPads false, so a later call tries again and the destructor does not
// quit what never started.
void SdlWindow::StartPads() {
    // Pads plugged in before this arrive as added events at the next poll, like any plugged in later.
    if (!hasPads) hasPads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Pads close while their subsystem still runs, and the renderer goes before the window it draws
// to.
SdlWindow::~SdlWindow() {
    input.ClosePads();
    if (hasPads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::IsOnADisplay(int x, int y, int width, int height) {
    // A window whose middle lies on no display (one unplugged since) would open out of sight.
    const int count = SDL_GetNumVideoDisplays();
    // For x 2000 and width 540 the middle is at 2270, outside a lone display spanning 0 to 1919,
    // so the window is centred instead. A negative count, SDL's error result, skips the loop with
    // the same outcome.
    const SDL_Point middle{x + width / 2, y + height / 2};
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
    }
    return false;
}

void SdlWindow::SetIcon(const Picture& icon) {
    if (!icon.IsValid()) return;
    // The surface borrows the picture's pixels without copying them, so it must not outlive icon.
    // Rows are packed without padding, hence the pitch.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * Picture::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::RememberPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Position and size in these states are not the normal window's, so the last normal placement
    // is kept; it stays all zeros until there has been one.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
        return;
    SDL_GetWindowPosition(window, &placement.x, &placement.y);
    SDL_GetWindowSize(window, &placement.width, &placement.height);
}

SdlWindow::Placement SdlWindow::GetPlacement() const {
    return placement;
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
    // Fitted in target pixels: a 540 by 960 window at double density has a target of 1080 by 1920.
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
            // The loop goes on after a close, so the queue is still emptied and EndEvents still
            // runs.
            isOpen = false;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            UpdateGeometry();
            RememberPlacement();
            continue;
        }
        // Unlike the size changes above, moves, device resets and F11 also go on to the input.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MOVED) RememberPlacement();
        if (event.type == SDL_RENDER_DEVICE_RESET) areTexturesLost = true;
        // Key repeats are ignored, or holding F11 would flip the mode over and over.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
        input.Handle(event, engine);
    }
    input.EndEvents();
    return isOpen;
}
