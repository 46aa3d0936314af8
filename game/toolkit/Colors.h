#pragma once
// Colours from 0..255 components, as designers write them.

#include "engine/base/Color.h"

class Colors {
public:
    static constexpr Color RGBA(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }
    static constexpr Color RGB(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
    // The colour with its alpha replaced by a / 255.
    static constexpr Color Alpha(const Color& color, float a) { return color.WithAlpha(a / 255); }
};
