#pragma once
// The desktop window: resizable, portrait by default, with an SDL renderer (accelerated with vsync where there is a
// GPU, SDL's software renderer where there is none or the accelerated one fails; see RendererChoice). It keeps the 9:16
// play area letterboxed in whatever shape the window takes, toggles fullscreen on F11, and pumps SDL's events into the
// engine through SdlInput.

#include <optional>
#include <string>
#include <utility>

#include <SDL.h>

#include "platform/PlayArea.h"
#include "platform/RendererChoice.h"
#include "platform/SdlInput.h"

class Engine;
struct Picture;

class SdlWindow {
public:
    struct Options {
        std::string title = "Skelmo";
        int width = 540;
        int height = 960;
        bool isFullscreen = false;
        // Where the window's top-left corner goes; centred when absent or off every display.
        std::optional<int> x, y;
        RendererRequest renderer = RendererRequest::Auto;
    };
    // The smallest window that keeps the 9:16 play area usable.
    static constexpr int MIN_WIDTH = 270;
    static constexpr int MIN_HEIGHT = 480;
    // The window's place and size when not fullscreen, in SDL's window coordinates.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // Starts SDL's video and opens the window; throws std::runtime_error with SDL's reason when it cannot.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts looking for game controllers (welcome, not needed); the shell does it once the first frame is shown,
    // since finding them takes a few milliseconds the first frame need not wait for.
    void StartPads();
    // Drains SDL's events into the engine's input; false once the window was closed.
    bool PollEvents(Engine& engine);
    // Whether the renderer lost its textures since the last call (SDL_RENDER_DEVICE_RESET): they must be made again.
    bool TakeTexturesLost() { return std::exchange(areTexturesLost, false); }
    // Shows the frame drawn since the last call.
    void Present() { SDL_RenderPresent(renderer); }
    void ToggleFullscreen();
    // The picture shown in the task bar and the title bar.
    void SetIcon(const Picture& icon);
    // The last place and size the window had while not fullscreen.
    Placement GetPlacement() const;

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
    // Which renderer was asked for and why.
    const RendererDecision& Decision() const { return decision; }

private:
    void UpdateGeometry();
    void RememberPlacement();
    static bool IsOnADisplay(int x, int y, int width, int height);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SdlInput input;
    PlayArea area;
    bool hasVsync = false;
    bool isSoftware = false;
    bool hasPads = false;
    bool areTexturesLost = false;
    std::string fallbackReason;
    RendererDecision decision;
    Placement placement;
};
