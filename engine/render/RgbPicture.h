#pragma once
// A picture without alpha: 8-bit RGB, rows from top to bottom. Screen captures come in this form, since the
// screen has no transparency to keep.

#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbPicture {
    static constexpr int CHANNELS = 3;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbPicture() = default;
    // A black picture of the given size (a negative size counts as 0).
    RgbPicture(int width, int height);

    // The three bytes (r, g, b) of the pixel in column x, row y counted from the top.
    uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * CHANNELS; }
    // The three bytes (r, g, b) of the pixel in column x, row y counted from the top.
    const uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * CHANNELS;
    }
    // Whether the pixel buffer holds exactly width × height pixels and the size is not empty.
    bool IsValid() const;
};
