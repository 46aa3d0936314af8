/*
 * The renderer draws straight into the surface's pixels, and the size is read back from the
 * surface.
 */
#include "platform/OffscreenTarget.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("Offscreen: cannot make a surface (") + SDL_GetError() + ")");
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // A constructor that throws gets no destructor call, so the surface is released here.
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Offscreen: no software renderer (") + SDL_GetError() + ")");
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

int OffscreenTarget::Width() const {
    return surface->w;
}

int OffscreenTarget::Height() const {
    return surface->h;
}
