#pragma once
// The falling objects' generated pictures: the block (drawn light grey so the palette tints it),
// the gold coin, the three pickup badges, the soft glow behind coins and pickups, and the bullet.
// Each shape has room for its soft shadow; the *_SCALE values say how much larger than the shape
// the sprite must be drawn.

#include <string_view>

class Pictures;

namespace FallingArt {
constexpr std::string_view BLOCK = "falling.block";
constexpr std::string_view COIN = "falling.coin";
constexpr std::string_view GLOW = "falling.glow";
constexpr std::string_view SHIELD_PICKUP = "falling.pickup.shield";
constexpr std::string_view SLOW_MOTION_PICKUP = "falling.pickup.slowMotion";
constexpr std::string_view BULLET_PICKUP = "falling.pickup.bullet";
constexpr std::string_view BULLET = "falling.bullet";

// Picture size over shape size.
constexpr float BLOCK_SCALE = 128.0f / 92.0f;
constexpr float BADGE_SCALE = 128.0f / 100.0f;
// The glow picture over the shape it sits behind.
constexpr float GLOW_SCALE = 1.9f;
// The bullet picture over its core's width and height.
constexpr float BULLET_SCALE = 2.0f;

// Draws every falling picture once per engine (skips those already there).
void Generate(Pictures& pictures);
} // namespace FallingArt
