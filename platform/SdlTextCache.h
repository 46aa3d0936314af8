#pragma once
// Text textures for the SDL renderer: one per Text component (keyed by its handle), drawn with SDL2_ttf and rebuilt
// only when the string, the pixel size, the wrap width, the weight or the alignment changes. Glyphs are drawn white,
// so the text's colour and fades are applied per vertex without a rebuild. Entries whose text is gone, or that were
// not drawn for a while, are dropped now and then. The glyphs of a text can be drawn ahead, before there is a renderer
// (a window's start draws the first frame's texts while the window opens); only the upload waits for the renderer.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "platform/FontFiles.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
// NOLINTNEXTLINE(bugprone-reserved-identifier): SDL_ttf's own name for the type, declared as it declares it.
typedef struct _TTF_Font TTF_Font;

class SdlTextCache {
public:
    struct Glyphs {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Opens both fonts; throws std::runtime_error naming the file when one cannot be opened. The renderer may come
    // later (SetRenderer); until then only Prepare may be called.
    SdlTextCache(SDL_Renderer* renderer, const FontFiles& files);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The texture of this text at this pixel size, wrapped at wrapWidth pixels (0: only at line breaks); a null
    // texture when nothing can be drawn.
    // key tells texts apart (a text element's handle; see DrawItem::textKey).
    Glyphs Get(uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth);
    Glyphs Get(const Text& text, int pixelSize, int wrapWidth) {
        return Get(DrawItem::KeyOf(text), text, pixelSize, wrapWidth);
    }
    void SetRenderer(SDL_Renderer* target) { renderer = target; }
    // Draws the glyphs of a text that Get will ask for with the same arguments, keeping them until then; needs no
    // renderer, so it may run on another thread while nothing else uses the cache.
    void Prepare(uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth);
    // Drops every texture (the renderer lost them); each text is rendered again when next asked for.
    void Forget();
    // Marks the end of a rendered frame; every so often drops the entries of texts gone or unseen.
    void EndFrame();

    // How many textures were rendered so far (tests check that an unchanged text is not rendered again).
    long long BuildCount() const { return buildCount; }
    int EntryCount() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // Glyphs drawn ahead by Prepare, not uploaded yet.
        SDL_Surface* prepared = nullptr;
        int width = 0, height = 0;
        std::string text;
        int pixelSize = 0, wrapWidth = 0;
        bool bold = false;
        TextAlign align = TextAlign::Center;
        uint64_t key = 0;
        long long lastFrame = 0;
    };

    static bool Matches(const Entry& entry, uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth);
    // Draws the glyphs for the entry, now describing this text; null (logged) when they cannot be drawn.
    SDL_Surface* Draw(Entry& entry, uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth);
    // Puts the glyphs on the entry's texture (freeing them); false when there is nothing to show.
    bool Upload(Entry& entry, SDL_Surface* surface);
    static void Clear(Entry& entry);
    void Sweep();

    SDL_Renderer* renderer;
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    std::unordered_map<uint64_t, Entry> entries;
    long long frame = 0;
    long long buildCount = 0;
};
