#pragma once
// The character gift's pictures: the delivery van that brings the box, and the gift box as a body
// and a lid (separate, so the opening can lift the lid off). Sizes are the shapes' sizes in pixels;
// each picture has UiArt's shadow margin around its shape.

#include <string_view>

#include "engine/base/Math.h"

class Pictures;

namespace GiftArt {
constexpr std::string_view VAN = "gift.van";
constexpr std::string_view BOX_BODY = "gift.box.body";
constexpr std::string_view BOX_LID = "gift.box.lid";

constexpr Vector2 VAN_SIZE{340, 190};
constexpr Vector2 BOX_BODY_SIZE{150, 118};
constexpr Vector2 BOX_LID_SIZE{176, 48};

// Draws the gift pictures once per engine.
void Generate(Pictures& pictures);
} // namespace GiftArt
