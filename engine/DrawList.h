#pragma once
// One frame's drawing, in order, in pixels of the play area (origin bottom-left, y up). The
// engine builds it; the shell's backend draws it.

#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Pictures.h"

class Text;
struct RgbPicture;

struct DrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    // Corners in order: bottom-left, bottom-right, top-right, top-left.
    Vector2 corners[4];
    int picture = Pictures::NONE;
    Color color;
    // Rounded corners of a plain-colour quad, in pixels.
    float cornerRadius = 0;
    const Text* text = nullptr;
    // Pixels per canvas unit, for text sizes.
    float scale = 1;
    // Covers what is under it instead of blending (a sprite whose material does not blend).
    bool isOpaque = false;
};

struct DrawList {
    Color clearColor = Color::Black();
    std::vector<DrawItem> items;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list) = 0;
    // Copies the pixels of the frame drawn last, inside the rectangle (play-area pixels, origin bottom-left),
    // into out; valid from render until the frame is presented (end-of-frame tasks). False when unavailable.
    virtual bool ReadPixels(int x, int y, int width, int height, RgbPicture& out) {
        (void)x, (void)y, (void)width, (void)height, (void)out;
        return false;
    }
};
