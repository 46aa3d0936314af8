// The yardstick for the game's windowed start: a bare SDL program that opens a window of the game's size, presents
// one cleared frame and exits, printing the milliseconds from its start to that frame. Timed beside the game:
//
//   xvfb-run -a build/bare_window
//   xvfb-run -a build/skelmo --frames 1 --report   (perf.firstFrameMillis)
#include <SDL.h>

#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;
__attribute__((init_priority(101))) const Clock::time_point processStart = Clock::now();
} // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const double millis = std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
    std::printf("{\"firstFrameMillis\":%.3f}\n", millis);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
