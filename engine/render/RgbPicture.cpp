/*
 * Sets up a zeroed buffer of three bytes per pixel and checks that a buffer matches its size.
 */
#include "engine/render/RgbPicture.h"

#include <algorithm>

RgbPicture::RgbPicture(int columns, int rows)
    : width(std::max(columns, 0)), height(std::max(rows, 0)),
      pixels(static_cast<size_t>(width) * height * CHANNELS, 0) {
}

bool RgbPicture::IsValid() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * CHANNELS;
}
