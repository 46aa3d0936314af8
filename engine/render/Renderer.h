#pragma once
// The shell's drawing backend: draws a frame's draw list and can read back what it drew.

#include "engine/render/DrawList.h"

struct RgbPicture;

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
