#pragma once
// A picture in memory: 8-bit RGBA, straight (non-premultiplied) alpha, rows from top to bottom. The generated art
// is drawn into these and uploaded as textures; a plain value type, copied and moved like a vector.

#include "engine/base/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct Picture {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Picture() = default;
    // A fully transparent picture of the given size (a negative size counts as 0).
    Picture(int width, int height);

    // The four bytes (r, g, b, a) of the pixel in column x, row y counted from the top.
    uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * CHANNELS; }
    // The four bytes (r, g, b, a) of the pixel in column x, row y counted from the top.
    const uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * CHANNELS;
    }
    // Sets every pixel to the colour, replacing what was there (no blending).
    void Fill(const Color& color);
    // Whether the pixel buffer holds exactly width × height pixels and the size is not empty.
    bool IsValid() const;
};
