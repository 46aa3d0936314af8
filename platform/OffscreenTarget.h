#pragma once
// A drawing target that needs no display: an SDL surface in memory with SDL's software renderer on it. Headless
// screenshots, tests and benchmarks draw here; nothing of SDL's video subsystem is started.

struct SDL_Renderer;
struct SDL_Surface;

class OffscreenTarget {
public:
    // A black target of this size in pixels; throws std::runtime_error when SDL cannot make it.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* GetRenderer() const { return renderer; }
    SDL_Surface* GetSurface() const { return surface; }
    int Width() const;
    int Height() const;

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
