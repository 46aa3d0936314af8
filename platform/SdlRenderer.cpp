#include "platform/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/Math.h"
#include "engine/render/Pictures.h"
#include "engine/render/RgbPicture.h"
#include "engine/ui/Text.h"

namespace {
// Corner radii of the cached rounded-rectangle textures; a corner is drawn from the smallest one at least as large,
// so it is only ever shrunk (by less than half) and its edge stays crisp.
constexpr int ROUNDED_RADII[] = {8, 16, 32, 64, 128};
// The straight middle strip of a rounded texture, in texels.
constexpr int ROUNDED_STRIP = 2;
// Below this radius in pixels a corner is not worth the 9-slice.
constexpr float MIN_RADIUS = 0.5f;
constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const void* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// A white rounded square of side 2 * radius + strip with anti-aliased corners: four corners and a solid cross.
std::vector<Uint8> RoundedPixels(int radius) {
    const int side = 2 * radius + ROUNDED_STRIP;
    std::vector<Uint8> pixels(static_cast<std::size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance from the pixel centre to the nearest corner circle's centre, per axis only where outside
            // the straight cross.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float cx = std::clamp(px, static_cast<float>(radius), static_cast<float>(radius + ROUNDED_STRIP));
            const float cy = std::clamp(py, static_cast<float>(radius), static_cast<float>(radius + ROUNDED_STRIP));
            const float distance = std::hypot(px - cx, py - cy);
            const float coverage = std::clamp(static_cast<float>(radius) - distance + 0.5f, 0.0f, 1.0f);
            pixels[(static_cast<std::size_t>(y) * side + x) * 4 + 3] = Channel(coverage);
        }
    }
    return pixels;
}

bool IsOpaque(const Picture& picture) {
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Picture::CHANNELS)
        if (picture.pixels[alpha] != 255) return false;
    return true;
}

// How far (in target pixels) corners may stray from an upright rectangle's and still be copied as one.
constexpr float UPRIGHT_TOLERANCE = 1e-3f;

// The rectangle with its edges on whole pixels. SDL's software renderer would cut the position and the size down
// each on its own, leaving a pixel's gap between quads that meet at a fraction (a rounded rectangle's cells).
SDL_Rect Snapped(const SDL_FRect& rect) {
    const int left = static_cast<int>(std::lround(rect.x)), top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
            static_cast<int>(std::lround(rect.y + rect.h)) - top};
}

Vector2 Normalized(const Vector2& v, float length) {
    return length > 0 ? v / length : Vector2(0, 0);
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, Pictures& library, const FontFiles& fonts)
    : SdlRenderer(target, library, std::make_unique<SdlTextCache>(target, fonts)) {
}

SdlRenderer::SdlRenderer(SDL_Renderer* target, Pictures& library, std::unique_ptr<SdlTextCache> textCache)
    : renderer(target), pictures(library), texts(std::move(textCache)) {
    texts->SetRenderer(target);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    area = PlayArea::Fit(width, height);
    vertices.reserve(4096);
    indices.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    ForgetTextures();
}

void SdlRenderer::ForgetTextures() {
    for (PictureTexture& entry : pictureTextures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (RoundedTexture& entry : roundedTextures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    scaledCopies.ForgetAll();
    pictureTextures.clear();
    roundedTextures.clear();
    texts->Forget();
}

void SdlRenderer::SetPlayArea(const PlayArea& value) {
    area = value;
}

void SdlRenderer::Render(const DrawList& list) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const SDL_Color clear = ToSdl(list.clearColor.WithAlpha(1));
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    int targetWidth = 0, targetHeight = 0;
    SDL_GetRendererOutputSize(renderer, &targetWidth, &targetHeight);
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    // Bars are black; when there are none, one clear paints the play area's colour.
    if (area.width == targetWidth && area.height == targetHeight) {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
    } else {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(renderer, nullptr);
    }
    // Untextured geometry blends with the draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    for (const DrawItem& item : list.items) {
        itemOpaque = item.isOpaque;
        if (item.kind == DrawItem::Kind::Text) {
            AddText(item);
        } else if (item.picture != Pictures::NONE) {
            if (SDL_Texture* texture = PictureTextureOf(item.picture))
                AddQuad(texture, item.corners, ToSdl(item.color),
                        &pictureTextures[static_cast<std::size_t>(item.picture)]);
        } else if (item.cornerRadius >= MIN_RADIUS) {
            AddRoundedRect(item.corners, item.cornerRadius, ToSdl(item.color));
        } else {
            AddQuad(nullptr, item.corners, ToSdl(item.color));
        }
    }
    Flush();
    itemOpaque = false;
    // Software rendering happens here rather than at present, so the frame's cost is measured where it is spent.
    SDL_RenderFlush(renderer);
    texts->EndFrame();
    scaledCopies.EndFrame();
    // What the first frame did not take, no later one will.
    preparedCopies.clear();
    lastRenderMicros = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1e6 /
                       static_cast<double>(SDL_GetPerformanceFrequency());
}

SDL_Texture* SdlRenderer::PictureTextureOf(int id) {
    if (id < 0 || id >= pictures.Count()) return nullptr;
    if (static_cast<std::size_t>(id) >= pictureTextures.size())
        pictureTextures.resize(static_cast<std::size_t>(id) + 1);
    PictureTexture& entry = pictureTextures[static_cast<std::size_t>(id)];
    if (entry.version == pictures.Version(id)) return entry.texture;
    const Picture& picture = pictures.Get(id);
    entry.version = pictures.Version(id);
    if (entry.texture) scaledCopies.Forget(entry.texture);
    if (!picture.IsValid()) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
        return nullptr;
    }
    // A new version of the same size refills the texture in place.
    if (entry.texture && (entry.width != picture.width || entry.height != picture.height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, picture.pixels.data(), picture.width * Picture::CHANNELS);
    } else {
        entry.texture = MakeTexture(renderer, picture.width, picture.height, picture.pixels.data());
        if (!entry.texture)
            Debug::Log("Renderer: cannot upload picture " + pictures.Name(id) + " (" + SDL_GetError() + ")");
    }
    entry.width = picture.width;
    entry.height = picture.height;
    entry.isOpaque = copiesRects && IsOpaque(picture);
    // Only a new version is read again, and that comes with pixels of its own.
    if (entry.texture && dropsUploadedPixels) pictures.DropPixels(id);
    return entry.texture;
}

const SdlRenderer::RoundedTexture& SdlRenderer::RoundedTextureFor(float radius) {
    int wanted = ROUNDED_RADII[std::size(ROUNDED_RADII) - 1];
    for (int candidate : ROUNDED_RADII) {
        if (static_cast<float>(candidate) >= radius) {
            wanted = candidate;
            break;
        }
    }
    for (const RoundedTexture& entry : roundedTextures)
        if (entry.radius == wanted) return entry;
    const std::vector<Uint8> pixels = RoundedPixels(wanted);
    const int side = 2 * wanted + ROUNDED_STRIP;
    roundedTextures.push_back({MakeTexture(renderer, side, side, pixels.data()), wanted});
    return roundedTextures.back();
}

void SdlRenderer::Use(SDL_Texture* texture) {
    if (texture != batchTexture || itemOpaque != batchOpaque) {
        Flush();
        batchTexture = texture;
        batchOpaque = itemOpaque;
    }
}

void SdlRenderer::Flush() {
    if (!indices.empty()) {
        // Textures and untextured geometry blend by default; an opaque batch switches that off for its call only.
        if (batchOpaque) {
            if (batchTexture)
                SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_NONE);
            else
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        }
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        if (batchOpaque) {
            if (batchTexture)
                SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_BLEND);
            else
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
    }
    vertices.clear();
    indices.clear();
}

bool SdlRenderer::UprightRect(const Vector2 corners[4], SDL_FRect& rect) const {
    return UprightRect(corners, static_cast<float>(area.height), rect);
}

bool SdlRenderer::UprightRect(const Vector2 corners[4], float areaHeight, SDL_FRect& rect) {
    // Corners run bottom-left, bottom-right, top-right, top-left, y up.
    const SDL_FPoint bottomLeft = ToTarget(corners[0], areaHeight), bottomRight = ToTarget(corners[1], areaHeight);
    const SDL_FPoint topRight = ToTarget(corners[2], areaHeight), topLeft = ToTarget(corners[3], areaHeight);
    auto same = [](float a, float b) { return std::abs(a - b) <= UPRIGHT_TOLERANCE; };
    if (!same(bottomLeft.x, topLeft.x) || !same(bottomRight.x, topRight.x) || !same(bottomLeft.y, bottomRight.y) ||
        !same(topLeft.y, topRight.y) || !(bottomRight.x > bottomLeft.x) || !(bottomLeft.y > topLeft.y))
        return false;
    rect = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomLeft.y - topLeft.y};
    return true;
}

void SdlRenderer::CopyRect(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color color,
                           const PictureTexture* picture) {
    // SDL takes the colour, alpha and blend mode into each queued command, so they are set back at once.
    const bool covers = itemOpaque || (picture && picture->isOpaque && color.a == 255);
    int width = 0, height = 0;
    if (picture && NeedsCopy(target, picture->width, picture->height, color, width, height)) {
        SDL_Texture* copy = scaledCopies.Get(texture, width, height, color, covers);
        if (!copy && !preparedCopies.empty()) copy = AdoptPrepared(*picture, texture, width, height, color, covers);
        // A copy is drawn at its own size, kept while the picture moves by fractions (a shaking sky).
        const SDL_Rect unscaled{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)), width,
                                height};
        if (copy) {
            SDL_RenderCopy(renderer, copy, nullptr, &unscaled);
            return;
        }
        // A scaled picture whose alpha, or colour, changes every frame (a fade): stretched once, and its alpha, or
        // colour, applied as it is drawn.
        const bool isScaled = width != picture->width || height != picture->height;
        const bool plain = itemOpaque || picture->isOpaque;
        bool tintsColour = false;
        if (isScaled && !(copy = scaledCopies.GetFading(texture, width, height, color, plain)))
            tintsColour = (copy = scaledCopies.GetUntinted(texture, width, height, plain)) != nullptr;
        if (copy) {
            if (tintsColour) SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(copy, color.a);
            if (plain != covers) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer, copy, nullptr, &unscaled);
            if (plain != covers) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(copy, 255, 255, 255);
            SDL_SetTextureAlphaMod(copy, 255);
            return;
        }
    }
    const SDL_Rect snapped = Snapped(target);
    if (snapped.w <= 0 || snapped.h <= 0) return;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        if (covers) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &snapped);
        if (covers) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (covers) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, source, &snapped);
    if (covers) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

bool SdlRenderer::NeedsCopy(const SDL_FRect& rect, int pictureWidth, int pictureHeight, SDL_Color color, int& width,
                            int& height) {
    width = static_cast<int>(std::lround(rect.w));
    height = static_cast<int>(std::lround(rect.h));
    const bool isWhite = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    return width * height >= SdlScaledCopies::MIN_PIXELS &&
           (width != pictureWidth || height != pictureHeight || !isWhite);
}

std::vector<SdlScaledCopies::Prepared> SdlRenderer::PrepareCopies(const DrawList& list, Pictures& pictures,
                                                                  int areaHeight) {
    std::vector<SdlScaledCopies::Prepared> copies;
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Text || item.picture < 0 || item.picture >= pictures.Count()) continue;
        SDL_FRect rect;
        const SDL_Color color = ToSdl(item.color);
        if (color.a == 0 || !UprightRect(item.corners, static_cast<float>(areaHeight), rect)) continue;
        const Picture& picture = pictures.Get(item.picture);
        int width = 0, height = 0;
        if (!picture.IsValid() || !NeedsCopy(rect, picture.width, picture.height, color, width, height)) continue;
        const bool isOpaque = item.isOpaque || (color.a == 255 && IsOpaque(picture));
        const bool isKnown = std::any_of(copies.begin(), copies.end(), [&](const SdlScaledCopies::Prepared& copy) {
            return copy.picture == item.picture;
        });
        if (isKnown) continue;
        copies.push_back(SdlScaledCopies::Prepare(picture, width, height, color, isOpaque));
        copies.back().picture = item.picture;
        copies.back().version = pictures.Version(item.picture);
    }
    return copies;
}

SDL_Texture* SdlRenderer::AdoptPrepared(const PictureTexture& picture, SDL_Texture* texture, int width, int height,
                                        SDL_Color color, bool isOpaque) {
    const auto id = static_cast<int>(&picture - pictureTextures.data());
    for (const SdlScaledCopies::Prepared& copy : preparedCopies) {
        // A picture changed since its copy was drawn is drawn afresh.
        if (copy.picture != id || copy.version != picture.version || copy.width != width || copy.height != height ||
            copy.isOpaque != isOpaque || copy.color.r != color.r || copy.color.g != color.g ||
            copy.color.b != color.b || copy.color.a != color.a)
            continue;
        if (scaledCopies.Adopt(texture, copy)) return scaledCopies.Get(texture, width, height, color, isOpaque);
    }
    return nullptr;
}

void SdlRenderer::AddQuad(SDL_Texture* texture, const Vector2 corners[4], SDL_Color color,
                          const PictureTexture* picture) {
    if (color.a == 0) return;
    if (SDL_FRect rect; copiesRects && UprightRect(corners, rect)) {
        Flush();
        CopyRect(texture, nullptr, rect, color, picture);
        return;
    }
    Use(texture);
    // Corners run bottom-left, bottom-right, top-right, top-left; picture rows run from the top.
    static constexpr SDL_FPoint UV[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({ToTarget(corners[i]), color, UV[i]});
    for (int index : QUAD_INDICES)
        indices.push_back(base + index);
}

void SdlRenderer::AddRoundedRect(const Vector2 corners[4], float radius, SDL_Color color) {
    if (color.a == 0) return;
    const Vector2 axisX = corners[1] - corners[0];
    const Vector2 axisY = corners[3] - corners[0];
    const float width = glm::length(axisX), height = glm::length(axisY);
    if (width <= 0 || height <= 0) return;
    const float r = std::min({radius, width * 0.5f, height * 0.5f});
    const RoundedTexture& rounded = RoundedTextureFor(r);
    if (!rounded.texture) {
        AddQuad(nullptr, corners, color);
        return;
    }
    if (SDL_FRect rect; copiesRects && UprightRect(corners, rect)) {
        Flush();
        // The same 3 x 3 cells as below, each one rectangle copy: the corners from the corner texels, the rest
        // stretched from the middle strip.
        const int edge = rounded.radius, side = 2 * rounded.radius + ROUNDED_STRIP;
        const int texels[4] = {0, edge, edge + ROUNDED_STRIP, side};
        const float xs[4] = {rect.x, rect.x + r, rect.x + rect.w - r, rect.x + rect.w};
        const float ys[4] = {rect.y, rect.y + r, rect.y + rect.h - r, rect.y + rect.h};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const SDL_Rect source{texels[i], texels[j], texels[i + 1] - texels[i], texels[j + 1] - texels[j]};
                CopyRect(rounded.texture, &source, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color,
                         nullptr);
            }
        }
        return;
    }
    Use(rounded.texture);
    // A 4 x 4 grid: the corners take r pixels of the quad and the corner texels of the texture; the rest stretches.
    const float side = static_cast<float>(2 * rounded.radius + ROUNDED_STRIP);
    const float fx[4] = {0, r / width, 1 - r / width, 1};
    const float fy[4] = {0, r / height, 1 - r / height, 1};
    const float t[4] = {0, static_cast<float>(rounded.radius) / side,
                        static_cast<float>(rounded.radius + ROUNDED_STRIP) / side, 1};
    const int base = static_cast<int>(vertices.size());
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            vertices.push_back({ToTarget(corners[0] + axisX * fx[i] + axisY * fy[j]), color, {t[i], 1 - t[j]}});
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const int corner = base + j * 4 + i;
            const int cell[4] = {corner, corner + 1, corner + 5, corner + 4};
            for (int index : QUAD_INDICES)
                indices.push_back(cell[index]);
        }
    }
}

bool SdlRenderer::TextSizeOf(const DrawItem& item, int& pixelSize, int& wrapWidth) {
    pixelSize = static_cast<int>(std::lround(static_cast<float>(item.text->fontSize) * item.scale));
    wrapWidth = static_cast<int>(std::lround(glm::length(item.corners[1] - item.corners[0])));
    return pixelSize >= 1 && Channel(item.color.a) != 0;
}

void SdlRenderer::PrepareTexts(const DrawList& list, SdlTextCache& texts) {
    for (const DrawItem& item : list.items) {
        int pixelSize = 0, wrapWidth = 0;
        if (item.kind == DrawItem::Kind::Text && TextSizeOf(item, pixelSize, wrapWidth))
            texts.Prepare(item.textKey, *item.text, pixelSize, wrapWidth);
    }
}

void SdlRenderer::AddText(const DrawItem& item) {
    const TextStyle& text = *item.text;
    const Vector2 axisX = item.corners[1] - item.corners[0];
    const Vector2 axisY = item.corners[3] - item.corners[0];
    const float width = glm::length(axisX), height = glm::length(axisY);
    int pixelSize = 0, wrapWidth = 0;
    if (!TextSizeOf(item, pixelSize, wrapWidth)) return;
    const SdlTextCache::Glyphs glyphs = texts->Get(item.textKey, text, pixelSize, wrapWidth);
    if (!glyphs.texture) return;
    const Vector2 ex = Normalized(axisX, width), ey = Normalized(axisY, height);
    const float w = static_cast<float>(glyphs.width), h = static_cast<float>(glyphs.height);
    float offsetX = (width - w) * 0.5f;
    if (text.align == TextAlign::Left) offsetX = 0;
    if (text.align == TextAlign::Right) offsetX = width - w;
    Vector2 origin = item.corners[0] + ex * offsetX + ey * ((height - h) * 0.5f);
    // Unturned text lands on whole pixels so its texels map one to one and stay sharp.
    const bool isUpright = std::abs(ex.y) < 1e-4f && std::abs(ey.x) < 1e-4f && ex.x > 0 && ey.y > 0;
    if (isUpright) origin = {std::round(origin.x), std::round(origin.y)};
    const Vector2 quad[4] = {origin, origin + ex * w, origin + ex * w + ey * h, origin + ey * h};
    AddQuad(glyphs.texture, quad, ToSdl(item.color));
}

bool SdlRenderer::ReadPixels(int x, int y, int width, int height, RgbPicture& out) {
    Flush();
    // The rectangle arrives with y up from the play area's bottom; SDL reads from the viewport's top.
    const int left = std::max(x, 0), right = std::min(x + width, area.width);
    const int bottom = std::max(y, 0), top = std::min(y + height, area.height);
    if (right <= left || top <= bottom) return false;
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(renderer, &viewport);
    // SDL takes the rectangle in target pixels and clips it to the viewport.
    const SDL_Rect rect{area.x + left, area.y + area.height - top, right - left, top - bottom};
    out = RgbPicture(rect.w, rect.h);
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGB24, out.pixels.data(),
                             rect.w * RgbPicture::CHANNELS) != 0) {
        Debug::Log(std::string("Renderer: cannot read the screen back (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}
