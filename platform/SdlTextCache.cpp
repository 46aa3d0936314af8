/*
 * Rasterizes texts with SDL_ttf and keeps one entry per key, redrawn only when its text or layout
 * changes. Get draws and uploads in one go, while Prepare stops at a surface in memory, which
 * needs no renderer, and leaves the upload to a later Get. Draw notes in the entry what it was
 * drawn from, and Matches compares later requests with that. Both paths share the two fonts and
 * the entry map, so they must not run at the same time. EndFrame counts frames and now and then
 * sweeps out old entries.
 */
#include "platform/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "engine/base/Debug.h"

namespace {
// Any point size will do for opening; each build sets the size it needs.
constexpr int OPEN_SIZE = 32;
// Sweep every this many frames, dropping entries unseen for STALE_FRAMES.
constexpr long long SWEEP_INTERVAL = 120;
constexpr long long STALE_FRAMES = 600;

TTF_Font* OpenFont(const std::filesystem::path& file) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), OPEN_SIZE);
    if (!font) throw std::runtime_error("Font: cannot open " + file.string() + " (" + TTF_GetError() + ")");
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

// Center leaves the switch for the final return, which also serves a value outside the three.
int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}
} // namespace

// A constructor that throws gets no destructor call, so the catch block has to undo TTF_Init and
// close the regular font. The bold one needs no closing there, as its opening is the last step
// that can fail.
SdlTextCache::SdlTextCache(SDL_Renderer* target, const FontFiles& files) : renderer(target) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Font: SDL_ttf could not start (") + TTF_GetError() + ")");
    try {
        regular = OpenFont(files.regular);
        bold = OpenFont(files.bold);
    } catch (...) {
        if (regular) TTF_CloseFont(regular);
        TTF_Quit();
        throw;
    }
    // One file for both weights: the bold one is emboldened by the rasterizer.
    if (files.bold == files.regular) TTF_SetFontStyle(bold, TTF_STYLE_BOLD);
}

// Fonts must be closed before TTF_Quit shuts the library down.
SdlTextCache::~SdlTextCache() {
    Forget();
    TTF_CloseFont(regular);
    TTF_CloseFont(bold);
    TTF_Quit();
}

// Colour is not compared because glyphs are drawn in white, so a text that only changes colour is
// not drawn again. The string, the costliest comparison, comes last.
bool SdlTextCache::Matches(const Entry& entry, uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth) {
    return entry.key == key && entry.pixelSize == pixelSize && entry.wrapWidth == wrapWidth &&
           entry.bold == text.bold && entry.align == text.align && entry.text == text.text;
}

SdlTextCache::Glyphs SdlTextCache::Get(uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth) {
    Entry& entry = entries[key];
    entry.lastFrame = frame;
    if (!Matches(entry, key, text, pixelSize, wrapWidth)) {
        if (!Upload(entry, Draw(entry, key, text, pixelSize, wrapWidth))) return {};
    } else if (entry.prepared) {
        // Upload frees the surface, so the entry must let go of it first or Clear would free it
        // again.
        SDL_Surface* prepared = std::exchange(entry.prepared, nullptr);
        if (!Upload(entry, prepared)) return {};
    }
    return {entry.texture, entry.width, entry.height};
}

// Does nothing when the entry was already drawn for the same request; otherwise a surface still
// waiting from an earlier request is freed before it is replaced.
void SdlTextCache::Prepare(uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth) {
    Entry& entry = entries[key];
    if (Matches(entry, key, text, pixelSize, wrapWidth)) return;
    if (entry.prepared) SDL_FreeSurface(entry.prepared);
    entry.prepared = Draw(entry, key, text, pixelSize, wrapWidth);
}

// The request is noted before rendering, so a text that Get failed to render matches next time and
// is not tried and logged again every frame.
SDL_Surface* SdlTextCache::Draw(Entry& entry, uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth) {
    entry.key = key;
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    entry.bold = text.bold;
    entry.align = text.align;
    entry.text = text.text;
    buildCount++;

    // The font is shared by all texts of its weight and keeps the size of the last one drawn, so
    // the size is set each time before measuring.
    TTF_Font* font = text.bold ? bold : regular;
    TTF_SetFontSize(font, pixelSize);
    const SDL_Color white{255, 255, 255, 255};
    // One line that fits is drawn as is; longer text wraps inside the rectangle, lines aligned like the text.
    int lineWidth = 0, lineHeight = 0;
    const bool hasBreak = text.text.find('\n') != std::string::npos;
    TTF_SizeUTF8(font, text.text.c_str(), &lineWidth, &lineHeight);
    SDL_Surface* surface = nullptr;
    // With a wrap width of 200, a line of 250 pixels wraps and one of exactly 200 does not. A
    // width of 0 never wraps by length, but a line break still takes this path, since the plain
    // call draws a single line.
    if (hasBreak || (wrapWidth > 0 && lineWidth > wrapWidth)) {
        TTF_SetFontWrappedAlign(font, WrappedAlign(text.align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white, wrapWidth);
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), white);
    }
    if (!surface) Debug::Log(std::string("Text: cannot render \"") + text.text + "\" (" + TTF_GetError() + ")");
    return surface;
}

// Takes ownership of the surface and frees it. A null one removes the old texture, so a failed
// redraw does not leave the former text showing.
bool SdlTextCache::Upload(Entry& entry, SDL_Surface* surface) {
    if (!surface) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
        entry.width = entry.height = 0;
        return false;
    }
    // A texture of the same size is refilled rather than made again.
    if (entry.texture && (entry.width != surface->w || entry.height != surface->h)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, surface->pixels, surface->pitch);
    } else {
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (entry.texture) {
            // Set only on creation, since a refilled texture keeps both modes.
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
    }
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    return entry.texture != nullptr;
}

void SdlTextCache::Clear(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.prepared) SDL_FreeSurface(entry.prepared);
    entry.texture = nullptr;
    entry.prepared = nullptr;
}

// No pixels outlive their entry, so each text is rasterized anew when next asked for.
void SdlTextCache::Forget() {
    for (auto& [key, entry] : entries)
        Clear(entry);
    entries.clear();
}

void SdlTextCache::EndFrame() {
    if (++frame % SWEEP_INTERVAL == 0) Sweep();
}

// With sweeps every 120 frames, a text last used in frame 100 passes the limit after frame 700 and
// goes at 720. Texts whose key no longer names a living object go at the next sweep, however
// recently they were drawn.
void SdlTextCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        const Entry& entry = it->second;
        if (frame - entry.lastFrame > STALE_FRAMES ||
            !Object::IsAlive(static_cast<uint32_t>(entry.key >> 32), static_cast<uint32_t>(entry.key))) {
            Clear(it->second);
            // Erasing yields the next entry, so the iterator is advanced by hand only when an
            // entry stays.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}
