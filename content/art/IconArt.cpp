#include "content/art/IconArt.h"

#include <glm/glm.hpp>

#include "content/art/CharacterArt.h"
#include "engine/render/Art.h"
#include "engine/render/Picture.h"

namespace IconArt {
namespace {
const Color SKY_TOP = Color::FromHex(0x5EC8F2);
const Color SKY_BOTTOM = Color::FromHex(0xBDEBFF);
const Color PLATFORM = Color::FromHex(0x2B3A55);
const Color BLOCK = Color::FromHex(0x4F7CFF);
const Color BLOCK_TWO = Color::FromHex(0x19B39A);
} // namespace

Picture Draw(int size) {
    Picture icon(size, size);
    // Everything is laid out on a 100-unit square and scaled to the size asked for.
    const float u = static_cast<float>(size) / 100.0f;
    const Art::Rect plate{2 * u, 2 * u, 96 * u, 96 * u};
    Art::FillRoundedRect(icon, plate, 22 * u, SKY_TOP);
    Art::FillLinearGradient(icon, plate, 22 * u, SKY_TOP, SKY_BOTTOM, 90);
    // Two falling blocks, the platform tilted a little and the box on it.
    Art::FillRoundedRect(icon, {16 * u, 12 * u, 14 * u, 14 * u}, 3 * u, BLOCK);
    Art::FillRoundedRect(icon, {72 * u, 20 * u, 11 * u, 11 * u}, 3 * u, BLOCK_TWO);
    const glm::vec2 left{14 * u, 78 * u}, right{86 * u, 72 * u};
    Art::FillCapsule(icon, left, right, 7 * u, PLATFORM);
    const CharacterArt::Look& box = CharacterArt::Looks()[0];
    CharacterArt::Draw(icon, box, 50 * u, 55 * u, 38 * u);
    return icon;
}
} // namespace IconArt
