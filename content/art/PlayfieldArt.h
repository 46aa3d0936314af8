#pragma once
// The play field's generated pictures: the sky, the platform and its stand, the box with its face,
// the shield bubble, the light under the box and the particle dot. Each picture is drawn with a margin for
// its soft shadow; the *_SCALE values say how much larger than the shape the sprite must be drawn.

#include <string_view>

class Pictures;
struct Picture;
struct Color;

namespace PlayfieldArt {
constexpr std::string_view SKY = "playfield.sky";
constexpr std::string_view PLATFORM = "playfield.platform";
constexpr std::string_view BOX = "playfield.box";
// The fulcrum under the platform's centre.
constexpr std::string_view STAND = "playfield.stand";
constexpr std::string_view SHIELD = "playfield.shield";
constexpr std::string_view LIGHT = "playfield.light";
constexpr std::string_view DOT = "playfield.dot";

// The box's body in pixels, without its shadow.
constexpr float BOX_BODY = 92.0f;

// Picture size over shape size, so a sprite shows the shape at its world size.
constexpr float BOX_SCALE = 128.0f / BOX_BODY;
// Platform picture: shape 700 x 30 px at 100 px per unit, inside a 740 x 70 px picture.
constexpr float PLATFORM_PIXELS_PER_UNIT = 100.0f;
constexpr float PLATFORM_PAD = 20.0f;

// Draws the box character with its face and a shadow of that colour, its body's top-left corner at (x, y).
void DrawBoxCharacter(Picture& picture, float x, float y, const Color& shadow);
// Draws every play field picture once per engine (skips those already there).
void Generate(Pictures& pictures, float platformWidth, float platformThickness);
} // namespace PlayfieldArt
