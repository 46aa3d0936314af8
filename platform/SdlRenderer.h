#pragma once
// Draws the engine's draw list with an SDL_Renderer: every item is a quad (or a 9-slice for rounded rectangles)
// through SDL_RenderGeometry, batched while the texture stays the same. Pictures are uploaded once and again when
// their version changes; text comes from SdlTextCache. The play area is a viewport inside the target, bars black.
// Coordinates arrive in play-area pixels with y up and are flipped to SDL's y down here.

#include <memory>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "platform/FontFiles.h"
#include "platform/PlayArea.h"
#include "platform/SdlScaledCopies.h"
#include "platform/SdlTextCache.h"

class Pictures;

class SdlRenderer : public Renderer {
public:
    // Draws onto the renderer's target (not owned), pictures looked up in the engine's set; throws
    // std::runtime_error when a font cannot be opened.
    SdlRenderer(SDL_Renderer* renderer, Pictures& pictures, const FontFiles& fonts);
    // Takes over a text cache made before the renderer, with any texts prepared in it (PrepareTexts).
    SdlRenderer(SDL_Renderer* renderer, Pictures& pictures, std::unique_ptr<SdlTextCache> texts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Whether a picture's pixels are dropped from the set once uploaded (a window's renderer, which keeps its
    // textures); off by default. A dropped picture is made again from its recipe or the cache when it is needed.
    void SetDropsUploadedPixels(bool drops) { dropsUploadedPixels = drops; }

    // Whether upright quads are drawn as rectangle copies (SDL_RenderCopyF, SDL_RenderFillRectF) rather than as
    // triangles: for a window drawn by SDL's software renderer, whose blitters are several times faster than its
    // triangle filler, and faster still for pictures without a transparent pixel, copied without blending. Turned
    // quads stay triangles. Off by default, so headless pictures stay as they are.
    void SetCopiesRects(bool copies) { copiesRects = copies; }

    // Forgets every texture (after the renderer lost them): each picture and text is uploaded again when next drawn,
    // its pixels made again if they were dropped.
    void ForgetTextures();

    // Where the play area sits in the target, in target pixels.
    void SetPlayArea(const PlayArea& area);
    const PlayArea& GetPlayArea() const { return area; }

    // Clears the target (bars black, play area in the list's clear colour) and draws the items in order.
    void Render(const DrawList& list) override;
    // Reads back a rectangle of the play area (origin bottom-left) as drawn so far this frame.
    bool ReadPixels(int x, int y, int width, int height, RgbPicture& out) override;

    // Draws ahead the glyphs of the list's texts at the sizes Render will ask for, into a cache that may have no
    // renderer yet.
    static void PrepareTexts(const DrawList& list, SdlTextCache& texts);

    // Draws ahead, from the pictures' pixels, the copies a software window (SetCopiesRects) draws the list's large
    // scaled or tinted pictures from, for a play area of that height; like PrepareTexts, off the render thread
    // before the renderer exists.
    static std::vector<SdlScaledCopies::Prepared> PrepareCopies(const DrawList& list, Pictures& pictures,
                                                                int areaHeight);
    // Takes copies prepared for the first frame; those its draws do not match are dropped after it.
    void AdoptPreparedCopies(std::vector<SdlScaledCopies::Prepared> copies) { preparedCopies = std::move(copies); }

    // How long the last Render took, in microseconds.
    double LastRenderMicros() const { return lastRenderMicros; }
    SdlTextCache& Texts() { return *texts; }
    SDL_Renderer* GetSdlRenderer() const { return renderer; }

private:
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        int version = -1;
        int width = 0, height = 0;
        // No pixel of the picture is transparent (found at upload when rectangles are copied).
        bool isOpaque = false;
    };
    struct RoundedTexture {
        SDL_Texture* texture = nullptr;
        int radius = 0;
    };

    SDL_Texture* PictureTextureOf(int id);
    const RoundedTexture& RoundedTextureFor(float radius);
    // A picture's quad comes with its entry, which says whether it may be copied to scale and blit without blending.
    void AddQuad(SDL_Texture* texture, const Vector2 corners[4], SDL_Color color,
                 const PictureTexture* picture = nullptr);
    // The quad as an upright rectangle in target pixels; false when it is turned or mirrored.
    bool UprightRect(const Vector2 corners[4], SDL_FRect& rect) const;
    static bool UprightRect(const Vector2 corners[4], float areaHeight, SDL_FRect& rect);
    // The size a copy of a picture drawn into rect has, and whether the draw needs one: scaled or tinted.
    // The copy prepared for this draw of the picture, adopted; null when none matches.
    SDL_Texture* AdoptPrepared(const PictureTexture& picture, SDL_Texture* texture, int width, int height,
                               SDL_Color color, bool isOpaque);
    static bool NeedsCopy(const SDL_FRect& rect, int pictureWidth, int pictureHeight, SDL_Color color, int& width,
                          int& height);
    // One rectangle copy of the texture (all of it without a source), or a fill without a texture.
    void CopyRect(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color color,
                  const PictureTexture* picture);
    void AddRoundedRect(const Vector2 corners[4], float radius, SDL_Color color);
    void AddText(const DrawItem& item);
    // The pixel size and wrap width a text item is drawn at; false when it shows nothing.
    static bool TextSizeOf(const DrawItem& item, int& pixelSize, int& wrapWidth);
    void Use(SDL_Texture* texture);
    void Flush();
    SDL_FPoint ToTarget(const Vector2& p) const { return ToTarget(p, static_cast<float>(area.height)); }
    static SDL_FPoint ToTarget(const Vector2& p, float areaHeight) { return {p.x, areaHeight - p.y}; }

    SDL_Renderer* renderer;
    Pictures& pictures;
    std::unique_ptr<SdlTextCache> texts;
    PlayArea area;
    std::vector<PictureTexture> pictureTextures;
    std::vector<RoundedTexture> roundedTextures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    // The batch and the item being added cover what is under them instead of blending.
    bool batchOpaque = false;
    bool itemOpaque = false;
    double lastRenderMicros = 0;
    bool dropsUploadedPixels = false;
    bool copiesRects = false;
    SdlScaledCopies scaledCopies{renderer};
    std::vector<SdlScaledCopies::Prepared> preparedCopies;
};
