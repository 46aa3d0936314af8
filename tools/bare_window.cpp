// The yardstick for the game's windowed start: a bare SDL program that opens a window of the game's size, presents
// one cleared frame and exits, printing the milliseconds from its start to that frame. Timed beside the game:
//
//   xvfb-run -a build/bare_window [--textured] [--software]
//   xvfb-run -a build/skelmo --frames 1 --report   (perf.firstFrameMillis)
//
// With --textured the frame also draws one blended texture over the window, as any game's first frame does: a
// software GL driver (Mesa's llvmpipe) compiles its drawing code on the first textured draw, a cost the cleared
// frame does not show. With --software it draws with SDL's software renderer, presenting straight to the window
// (no GL driver loaded), as the game does where OpenGL would run on the CPU: the yardstick like for like.
// scripts/window-figures.sh times the game against all of them.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
__attribute__((init_priority(101))) const Clock::time_point processStart = Clock::now();
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int TEXTURE_SIDE = 256;

void DrawTexture(SDL_Renderer* renderer) {
    const std::vector<Uint32> pixels(TEXTURE_SIDE * TEXTURE_SIDE, 0x80ff8040u);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TEXTURE_SIDE, TEXTURE_SIDE);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), TEXTURE_SIDE * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {{{0, 0}, white, {0, 0}},
                                   {{WIDTH, 0}, white, {1, 0}},
                                   {{WIDTH, HEIGHT}, white, {1, 1}},
                                   {{0, HEIGHT}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, indices, 6);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
}
} // namespace

int main(int argc, char** argv) {
    bool isTextured = false, isSoftware = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--textured") == 0) {
            isTextured = true;
        } else if (std::strcmp(argv[i], "--software") == 0) {
            isSoftware = true;
        } else {
            std::fprintf(stderr, "usage: bare_window [--textured] [--software]\n");
            return 2;
        }
    }
    if (isSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, isSoftware ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (isTextured) DrawTexture(renderer);
    SDL_RenderPresent(renderer);
    const double millis = std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
    std::printf("{\"firstFrameMillis\":%.3f}\n", millis);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
