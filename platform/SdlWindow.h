#pragma once
// The desktop window: resizable, portrait by default, with an SDL renderer (accelerated with vsync where there is a
// GPU, SDL's software renderer otherwise). It keeps the 9:16 play area letterboxed in whatever shape the window
// takes, toggles fullscreen on F11, and pumps SDL's events into the engine through SdlInput.

#include <string>

#include <SDL.h>

#include "platform/PlayArea.h"
#include "platform/SdlInput.h"

class Engine;

class SdlWindow {
public:
    struct Options {
        std::string title = "Skelmo";
        int width = 540;
        int height = 960;
        bool isFullscreen = false;
    };

    // Starts SDL's video and opens the window; throws std::runtime_error with SDL's reason when it cannot.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drains SDL's events into the engine's input; false once the window was closed.
    bool PollEvents(Engine& engine);
    // Shows the frame drawn since the last call.
    void Present() { SDL_RenderPresent(renderer); }
    void ToggleFullscreen();

    SDL_Renderer* GetRenderer() const { return renderer; }
    // The play area inside the drawing target, in target pixels; changes with the window.
    const PlayArea& GetPlayArea() const { return area; }
    // Whether presenting waits for the display (otherwise the shell paces frames itself).
    bool HasVsync() const { return hasVsync; }
    bool IsSoftware() const { return isSoftware; }
    // The name of SDL's render driver in use ("opengl", "software", ...).
    std::string DriverName() const;
    // Why no accelerated renderer could be made, when the window fell back to software; empty otherwise. Kept
    // rather than logged, so the window can open while another thread logs.
    const std::string& FallbackReason() const { return fallbackReason; }

private:
    void UpdateGeometry();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SdlInput input;
    PlayArea area;
    bool hasVsync = false;
    bool isSoftware = false;
    std::string fallbackReason;
};
