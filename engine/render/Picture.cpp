/*
 * Allocates, fills and checks RGBA byte buffers.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>

namespace {
// Values outside 0 to 1 are clamped first, so the byte cannot wrap; 0.5 gives 127.5, which rounds
// to 128.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// The buffer is sized from the clamped members, which are declared before it.
Picture::Picture(int columns, int rows)
    : width(std::max(columns, 0)), height(std::max(rows, 0)),
      pixels(static_cast<size_t>(width) * height * CHANNELS, 0) {
}

void Picture::Fill(const Color& color) {
    const uint8_t bytes[CHANNELS] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < pixels.size(); i += CHANNELS)
        std::copy(bytes, bytes + CHANNELS, pixels.begin() + i);
}

bool Picture::IsValid() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * CHANNELS;
}
