#pragma once
// Copies of pictures made at the size and colour they are drawn, for SDL's software renderer: its scaled, tinted
// blits convert and stretch the whole picture again on every draw (a sky stretched over the window took 8 ms a
// frame), while an unscaled, untinted copy is one pass of its fastest blitter. A copy is made once the same draw
// (size and colour) comes a second frame running, so a picture that grows every frame never pays for one (a fade takes
// GetFading's), and it goes after a while unused. The first frame's copies can be drawn ahead, off the render thread,
// from the pictures' pixels (Prepare), so that frame does not stretch the sky either.

#include <cstdint>
#include <vector>

#include <SDL.h>

struct Picture;

class SdlScaledCopies {
public:
    // Drawn pictures smaller than this many pixels are cheap enough as they are.
    static constexpr int MIN_PIXELS = 256 * 256;
    // A copy not drawn for this many frames is dropped.
    static constexpr int UNUSED_FRAMES = 120;

    explicit SdlScaledCopies(SDL_Renderer* target) : renderer(target) {}
    ~SdlScaledCopies() { ForgetAll(); }
    SdlScaledCopies(const SdlScaledCopies&) = delete;
    SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

    // The copy of the whole source at width x height pixels, tinted by colour (its alpha included), to be drawn
    // unscaled and untinted; null when the source is to be drawn as it is. An opaque copy (of a source without a
    // transparent pixel, drawn without blending) is made in the window's own format, so drawing it is a plain copy.
    // Changes the render target when it makes a copy: call it between queued draws, not inside a batch.
    SDL_Texture* Get(SDL_Texture* source, int width, int height, SDL_Color color, bool isOpaque);
    // For a draw whose alpha changes every frame (a fade): the copy tinted by colour's red, green and blue only, its
    // alpha to be applied as it is drawn (texture alpha modulation, as Get's copies are tinted), so the stretch is
    // made once, not each frame; an opaque one, in a format without alpha, then takes SDL's blitter for one alpha
    // over the whole copy. Made, kept and dropped like Get's, apart from them.
    SDL_Texture* GetFading(SDL_Texture* source, int width, int height, SDL_Color color, bool isOpaque);
    // The same untinted, for a draw whose colour changes too: colour and alpha are applied as it is drawn.
    SDL_Texture* GetUntinted(SDL_Texture* source, int width, int height, bool isOpaque);
    // A copy drawn ahead from a picture's pixels, in ARGB8888 (alpha in the high byte), for the draw it names.
    struct Prepared {
        // The picture and its version the copy was drawn from.
        int picture = -1;
        int version = -1;
        int width = 0, height = 0;
        SDL_Color color{};
        bool isOpaque = false;
        std::vector<uint32_t> pixels;
    };
    // The picture stretched to width x height with bilinear filtering, tinted by colour: the copy Get would make.
    static Prepared Prepare(const Picture& picture, int width, int height, SDL_Color color, bool isOpaque);
    // Takes a prepared copy as the copy of source for its draw; false (nothing changed) when no texture can be made.
    bool Adopt(SDL_Texture* source, const Prepared& prepared);
    // The source changed or is going: its copy is stale.
    void Forget(SDL_Texture* source);
    void ForgetAll();
    // Counts the frame and drops copies unused for UNUSED_FRAMES.
    void EndFrame();

private:
    struct Draw {
        int width = 0, height = 0;
        SDL_Color color{};
        bool isOpaque = false;
        bool operator==(const Draw& other) const {
            return width == other.width && height == other.height && color.r == other.color.r &&
                   color.g == other.color.g && color.b == other.color.b && color.a == other.color.a &&
                   isOpaque == other.isOpaque;
        }
    };
    // Which of Get, GetFading and GetUntinted an entry serves.
    enum class Use { Tinted, Fading, Untinted };
    struct Entry {
        SDL_Texture* source = nullptr;
        Use use = Use::Tinted;
        // The draw the copy was made for (none yet while its texture is null), and the one asked last frame.
        Draw made, last;
        SDL_Texture* texture = nullptr;
        long long lastFrame = 0;
    };

    SDL_Texture* Find(SDL_Texture* source, const Draw& draw, Use use);
    SDL_Texture* Make(SDL_Texture* source, const Draw& draw);
    // The format of a copy: the window's own for opaque copies, else ARGB8888.
    Uint32 FormatOf(const Draw& draw) const;

    SDL_Renderer* renderer;
    std::vector<Entry> entries;
    long long frame = 0;
};
