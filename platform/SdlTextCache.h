#pragma once
// Text textures for the SDL renderer: one per Text component (keyed by its handle), drawn with SDL2_ttf and rebuilt
// only when the string, the pixel size, the wrap width, the weight or the alignment changes. Glyphs are drawn white,
// so the text's colour and fades are applied per vertex without a rebuild. Entries whose text is gone, or that were
// not drawn for a while, are dropped now and then.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "platform/FontFiles.h"

struct SDL_Renderer;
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

    // Opens both fonts; throws std::runtime_error naming the file when one cannot be opened.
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
        int width = 0, height = 0;
        std::string text;
        int pixelSize = 0, wrapWidth = 0;
        bool bold = false;
        TextAlign align = TextAlign::Center;
        uint64_t key = 0;
        long long lastFrame = 0;
    };

    bool Build(Entry& entry, uint64_t key, const TextStyle& text, int pixelSize, int wrapWidth);
    void Sweep();

    SDL_Renderer* renderer;
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    std::unordered_map<uint64_t, Entry> entries;
    long long frame = 0;
    long long buildCount = 0;
};
