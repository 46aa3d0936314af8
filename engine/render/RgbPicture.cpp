#include "engine/render/RgbPicture.h"

#include <algorithm>

RgbPicture::RgbPicture(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height * CHANNELS, 0) {
}

bool RgbPicture::IsValid() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * CHANNELS;
}
