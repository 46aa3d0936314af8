#include "platform/SdlScaledCopies.h"

#include <algorithm>

SDL_Texture* SdlScaledCopies::Get(SDL_Texture* source, int width, int height, SDL_Color color, bool isOpaque) {
    if (width <= 0 || height <= 0 || width * height < MIN_PIXELS) return nullptr;
    const Draw draw{width, height, color, isOpaque};
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.source == source; });
    if (entry == entries.end()) {
        entries.push_back({source, {}, draw, nullptr, frame});
        return nullptr;
    }
    const bool isSteady = entry->lastFrame + 1 >= frame && entry->last == draw;
    entry->last = draw;
    entry->lastFrame = frame;
    if (entry->texture && entry->made == draw) return entry->texture;
    if (!isSteady) return nullptr;
    if (entry->texture) SDL_DestroyTexture(entry->texture);
    entry->texture = Make(source, draw);
    entry->made = draw;
    return entry->texture;
}

SDL_Texture* SdlScaledCopies::Make(SDL_Texture* source, const Draw& draw) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 windowFormat =
        window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
    const Uint32 format = draw.isOpaque && windowFormat != SDL_PIXELFORMAT_UNKNOWN
                              ? windowFormat
                              : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, draw.width, draw.height);
    if (!copy) return nullptr;
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // The source's pixels, tinted, replace the copy's (transparent ones included): blending comes when it is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, draw.color.r, draw.color.g, draw.color.b);
    SDL_SetTextureAlphaMod(source, draw.color.a);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(copy, draw.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return copy;
}

void SdlScaledCopies::Forget(SDL_Texture* source) {
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.source == source; });
    if (entry == entries.end()) return;
    if (entry->texture) SDL_DestroyTexture(entry->texture);
    entries.erase(entry);
}

void SdlScaledCopies::ForgetAll() {
    for (Entry& entry : entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries.clear();
}

void SdlScaledCopies::EndFrame() {
    ++frame;
    std::erase_if(entries, [&](const Entry& entry) {
        if (entry.lastFrame + UNUSED_FRAMES >= frame) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}
