#pragma once
// Reading back the drawn frame. A capture asks, before the render pass, that this frame be drawn (headless
// runs draw only on request) and reads its pixels in an end-of-frame task.

#include "engine/render/Renderer.h"

struct RgbPicture;

class FrameCapture {
public:
    // Asks that this frame be drawn.
    void RequestDraw() { isDrawRequested = true; }
    // Copies a rectangle (play-area pixels, origin bottom-left) of the frame drawn last; false when this
    // frame was not drawn or there is nothing to draw with.
    bool ReadPixels(int x, int y, int width, int height, RgbPicture& out) const {
        return renderer && hasDrawn && renderer->ReadPixels(x, y, width, height, out);
    }

private:
    friend class Engine;
    Renderer* renderer = nullptr;
    bool drawsOnRequest = false;
    bool isDrawRequested = false;
    bool hasDrawn = false;
};
