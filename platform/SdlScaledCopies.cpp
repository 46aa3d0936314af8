/*
 * Keeps ready-made stretched textures per source and hands one back when a draw repeats. A copy
 * comes about in two ways: Prepare filters a picture's pixels on the CPU without a renderer and
 * Adopt uploads the result, or Find has the SDL renderer stretch the source into a target texture
 * once the draw has proved steady. Both ways store into the same entry list, stamped with a shared
 * frame counter that EndFrame must advance once a frame. Entries are found by the source's
 * pointer, so Forget has to be called before a source is destroyed or refilled.
 */
#include "platform/SdlScaledCopies.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Picture.h"

namespace {
// Fixed-point weights of the bilinear filter: 8 fractional bits a axis.
constexpr int WEIGHT_BITS = 8;
constexpr int WEIGHT_ONE = 1 << WEIGHT_BITS;

// For each target column (or row), the two source texels it lies between and the second one's weight, sampling
// at the target pixel's centre.
struct Tap {
    // The weight runs from 0 to WEIGHT_ONE inclusive, since rounding can reach 256; at the last
    // texel second equals first.
    int first, second, weight;
};

// Enlarging 4 texels to 8 gives a step of 0.5: target 1 samples at 0.25, so texels 0 and 1 with
// weight 64, while targets 0 and 7 fall at -0.25 and 3.25 and are clamped to the edge texels. Only
// two texels are read however strong the shrink: 8 to 2 reads texels 1, 2, 5 and 6.
std::vector<Tap> Taps(int sourceSize, int targetSize) {
    std::vector<Tap> taps(static_cast<std::size_t>(targetSize));
    const double step = static_cast<double>(sourceSize) / targetSize;
    for (int i = 0; i < targetSize; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(sourceSize - 1));
        const int first = static_cast<int>(at);
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceSize - 1),
                                             static_cast<int>(std::lround((at - first) * WEIGHT_ONE))};
    }
    return taps;
}

// A picture's texel as it lies in memory, R in the low byte and A in the high one.
uint32_t Texel(const Picture& picture, int x, int y) {
    const uint8_t* texel = picture.At(x, y);
    return static_cast<uint32_t>(texel[0]) | static_cast<uint32_t>(texel[1]) << 8 |
           static_cast<uint32_t>(texel[2]) << 16 | static_cast<uint32_t>(texel[3]) << 24;
}

// a and b mixed by weight / WEIGHT_ONE, two channels at a time in 16-bit lanes (255 * 256 still fits one).
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
    // Needs weight <= WEIGHT_ONE, or this unsigned difference wraps. The odd channels are shifted
    // down before multiplying, so their product already lies in its final byte and needs only the
    // mask. Fractions are cut off: 255 mixed with 0 at weight 64 gives 48960 >> 8 = 191.
    const uint32_t keep = WEIGHT_ONE - weight;
    const uint32_t evens = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> WEIGHT_BITS) & 0x00FF00FFu;
    const uint32_t odds = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
    return evens | odds;
}

// SDL's colour modulation: each channel times the colour's / 255.
uint32_t Tint(uint32_t rgba, SDL_Color color) {
    // The division truncates, so a channel of 200 under a tint of 128 becomes 100.
    const uint32_t tint[4] = {color.r, color.g, color.b, color.a};
    uint32_t tinted = 0;
    for (int k = 0; k < 4; ++k)
        tinted |= (((rgba >> (8 * k)) & 0xFFu) * tint[k] / 255u) << (8 * k);
    return tinted;
}

// Swaps the lowest and third bytes and leaves green and alpha in place: 0x44332211 becomes
// 0x44112233.
uint32_t ToArgb(uint32_t rgba) {
    return (rgba & 0xFF00FF00u) | (rgba & 0x000000FFu) << 16 | (rgba & 0x00FF0000u) >> 16;
}
} // namespace

SdlScaledCopies::Prepared SdlScaledCopies::Prepare(const Picture& picture, int width, int height, SDL_Color color,
                                                   bool isOpaque) {
    // The picture's id and version are not known here and stay -1. An invalid picture returns with
    // no pixels, which Adopt's size check then refuses.
    Prepared prepared{-1, -1, width, height, color, isOpaque, {}};
    if (!picture.IsValid() || width <= 0 || height <= 0) return prepared;
    prepared.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::vector<Tap> columns = Taps(picture.width, width), rows = Taps(picture.height, height);
    // Each target row blends two source rows into one, then samples that row: two blends a target pixel, not three.
    std::vector<uint32_t> blended(static_cast<std::size_t>(picture.width));
    // A white, fully opaque tint changes nothing, so the four divisions a pixel are skipped.
    const bool isWhite = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    for (int y = 0; y < height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < picture.width; ++x)
            blended[static_cast<std::size_t>(x)] =
                Blend(Texel(picture, x, row.first), Texel(picture, x, row.second), static_cast<uint32_t>(row.weight));
        uint32_t* out = prepared.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (const Tap& column : columns) {
            const uint32_t rgba =
                Blend(blended[static_cast<std::size_t>(column.first)], blended[static_cast<std::size_t>(column.second)],
                      static_cast<uint32_t>(column.weight));
            *out++ = isWhite ? ToArgb(rgba) : ToArgb(Tint(rgba, color));
        }
    }
    return prepared;
}

// Registers the copy as made and last drawn in the current frame, so a Get for the same size,
// colour and opacity returns it at once instead of waiting for a second frame.
bool SdlScaledCopies::Adopt(SDL_Texture* source, const Prepared& prepared) {
    const Draw draw{prepared.width, prepared.height, prepared.color, prepared.isOpaque};
    // SDL reads height rows of width * 4 bytes from the buffer, so a shorter one must not get past
    // here.
    if (prepared.pixels.size() != static_cast<std::size_t>(draw.width) * static_cast<std::size_t>(draw.height))
        return false;
    const Uint32 format = FormatOf(draw);
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, draw.width, draw.height);
    if (!copy) return false;
    const int pitch = draw.width * 4;
    // Both formats keep red, green and blue in the same bits as the prepared pixels; RGB888 merely
    // ignores the high byte.
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
        SDL_UpdateTexture(copy, nullptr, prepared.pixels.data(), pitch);
    } else {
        // The same pitch serves both sides because FormatOf returns only formats of four bytes a
        // pixel.
        std::vector<uint32_t> converted(prepared.pixels.size());
        SDL_ConvertPixels(draw.width, draw.height, SDL_PIXELFORMAT_ARGB8888, prepared.pixels.data(), pitch, format,
                          converted.data(), pitch);
        SDL_UpdateTexture(copy, nullptr, converted.data(), pitch);
    }
    SDL_SetTextureBlendMode(copy, draw.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Find takes the first entry with this source and use, so an older Tinted one left in front
    // would hide the new copy. It goes only after the new texture exists, which keeps it intact on
    // failure. Fading and Untinted entries stay.
    std::erase_if(entries, [&](Entry& e) {
        if (e.source != source || e.use != Use::Tinted) return false;
        if (e.texture) SDL_DestroyTexture(e.texture);
        return true;
    });
    entries.push_back({source, Use::Tinted, draw, draw, copy, frame});
    return true;
}

// Copies with transparency need an alpha channel whatever the window has. An opaque copy for a
// window of two bytes a pixel also ends up as ARGB8888.
Uint32 SdlScaledCopies::FormatOf(const Draw& draw) const {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 windowFormat =
        window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
    // Only a format of four bytes a pixel: the prepared copies are converted into it.
    if (draw.isOpaque && windowFormat != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(windowFormat) == 4)
        return windowFormat;
    // Without a window (an offscreen target), opaque copies still go without alpha, as a window's usually do.
    if (draw.isOpaque && !window) return static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
    return static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

SDL_Texture* SdlScaledCopies::Get(SDL_Texture* source, int width, int height, SDL_Color color, bool isOpaque) {
    return Find(source, {width, height, color, isOpaque}, Use::Tinted);
}

SDL_Texture* SdlScaledCopies::GetFading(SDL_Texture* source, int width, int height, SDL_Color color, bool isOpaque) {
    // Alpha is fixed at 255 in the draw that is compared, so a fade going from 200 to 180 still
    // counts as the same draw and keeps its copy.
    return Find(source, {width, height, {color.r, color.g, color.b, 255}, isOpaque}, Use::Fading);
}

SDL_Texture* SdlScaledCopies::GetUntinted(SDL_Texture* source, int width, int height, bool isOpaque) {
    return Find(source, {width, height, {255, 255, 255, 255}, isOpaque}, Use::Untinted);
}

// Returns null until a draw is steady, leaving the caller to draw the source itself. The size
// limit lets 256 x 256 through but not 300 x 200, which is 60000 pixels.
SDL_Texture* SdlScaledCopies::Find(SDL_Texture* source, const Draw& draw, Use use) {
    if (draw.width <= 0 || draw.height <= 0 || draw.width * draw.height < MIN_PIXELS) return nullptr;
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& e) { return e.source == source && e.use == use; });
    if (entry == entries.end()) {
        entries.push_back({source, use, {}, draw, nullptr, frame});
        return nullptr;
    }
    // Must be worked out before the two fields below are overwritten. A repeat within the same
    // frame counts as steady too, while a source asked for at two alternating sizes never does.
    const bool isSteady = entry->lastFrame + 1 >= frame && entry->last == draw;
    entry->last = draw;
    entry->lastFrame = frame;
    // A finished copy is returned even after a gap or after other draws in between, as long as it
    // still matches.
    if (entry->texture && entry->made == draw) return entry->texture;
    if (!isSteady) return nullptr;
    if (entry->texture) SDL_DestroyTexture(entry->texture);
    entry->texture = Make(source, draw);
    // If Make failed, the null texture keeps the test above from matching, so the next steady
    // request tries again.
    entry->made = draw;
    return entry->texture;
}

SDL_Texture* SdlScaledCopies::Make(SDL_Texture* source, const Draw& draw) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, FormatOf(draw), SDL_TEXTUREACCESS_TARGET, draw.width, draw.height);
    if (!copy) return nullptr;
    // The caller may be drawing into a target of its own, which has to be current again before
    // returning.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // The source's pixels, tinted, replace the copy's (transparent ones included): blending comes when it is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The source's blend mode is saved and restored, but its colour and alpha modulation are
    // simply reset to 255.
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

// Drops the copies of every use. SDL may give a later texture the address of a destroyed one, and
// a leftover entry would then pass for a copy of it.
void SdlScaledCopies::Forget(SDL_Texture* source) {
    std::erase_if(entries, [&](const Entry& entry) {
        if (entry.source != source) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}

// SDL frees a renderer's textures along with it, so this has to run while the renderer still
// exists.
void SdlScaledCopies::ForgetAll() {
    for (Entry& entry : entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries.clear();
}

// An entry last asked for in frame 10 survives while the counter is at most 130 and goes when it
// reaches 131. Entries that never got a texture age out the same way.
void SdlScaledCopies::EndFrame() {
    ++frame;
    std::erase_if(entries, [&](const Entry& entry) {
        if (entry.lastFrame + UNUSED_FRAMES >= frame) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}
