#pragma once
// The play field's scene values: every number the scene sets on its objects, in world units,
// seconds and degrees. The camera shows a 9:16 field 13 units tall, so the removal line of the
// falling objects (y = -7) lies just below the screen and the spawn line just above its top.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace SceneValues {

// ---- Camera, platform and box -------------------------------------------------------------

// Half the visible height: the screen spans y = -6.5..6.5 and, at 9:16, x = -3.66..3.66.
constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 6.5f;
constexpr Vector3 CAMERA_POSITION{0, 0, -10};
// The frame rate the scene asks the platform for.
constexpr int TARGET_FRAME_RATE = 60;
// The background sprite covers any aspect from 9:16 to square, plus the camera shake.
constexpr float BACKGROUND_SIZE = 14.5f;

// Falling objects leave play below this line (the falling motion tests it).
constexpr float REMOVAL_LINE_Y = -7.0f;
// Where falling objects appear: half a block above the screen's top edge.
constexpr float SPAWN_LINE_Y = 7.2f;

// The platform's centre; the box stands on it in the lower third of the screen.
constexpr Vector3 PLATFORM_POSITION{0, -4.3f, 0};
constexpr float PLATFORM_WIDTH = 7.0f;
constexpr float PLATFORM_THICKNESS = 0.3f;
// The fulcrum the platform tilts on, drawn under its centre.
constexpr Vector2 STAND_SIZE{1.0f, 0.85f};
constexpr float STAND_Y = PLATFORM_POSITION.y - 0.47f;
// Seconds: the tilt closes deltaTime / rotateDuration of its gap each frame.
constexpr float ROTATE_DURATION = 0.12f;
// Sliding speed of the box along the platform, units per second.
constexpr float MOVE_SPEED = 5.5f;

// The box's picture edge and its trigger area (a little inside, so grazes feel fair).
constexpr float BOX_SIZE = 0.62f;
constexpr float BOX_TRIGGER_SIZE = 0.54f;
// The box stands on the platform's top face, in the platform's own frame.
constexpr Vector2 GAME_PLAY_POSITION{0, PLATFORM_THICKNESS * 0.5f + BOX_SIZE * 0.5f};
// Parked at the platform's centre after a game over (world), well inside the screen edges.
constexpr Vector2 GAME_OVER_POSITION{0, PLATFORM_POSITION.y + GAME_PLAY_POSITION.y};
// The shield bubble around the box.
constexpr float SHIELD_SIZE = 1.25f;
// The soft light that follows the box under it, on the platform.
constexpr Vector2 LIGHT_SIZE{2.6f, 1.1f};
constexpr float LIGHT_Y = PLATFORM_POSITION.y + 0.1f;

// Death burst: the box's colour flying apart.
constexpr Color DEATH_BURST_COLOR{1.0f, 0.55f, 0.25f, 1};
constexpr int DEATH_BURST_COUNT = 36;
// Pieces of a block broken by a bullet.
constexpr int SHOT_BURST_COUNT = 14;
// Cracks drawn over the shield, one per absorbed hit, each turned further round the bubble.
constexpr float SHIELD_CRACK_TURNS[] = {20, 140, 250, 320, 75};
constexpr int SHIELD_BURST_COUNT = 18;

// ---- Bullets ------------------------------------------------------------------------------

// Bullets rise a screen height in under a second; a level 0 stream (100 shots) lasts 9 s.
constexpr float BULLET_SPEED = 16.0f;
constexpr float BULLET_SHOT_INTERVAL = 0.09f;

// Draw order of the play field's sprites (higher draws on top).
constexpr int ORDER_BACKGROUND = -100;
constexpr int ORDER_LIGHT = -10;
constexpr int ORDER_STAND = -1;
constexpr int ORDER_PLATFORM = 0;
constexpr int ORDER_BOX = 10;
constexpr int ORDER_SHIELD = 12;

// ---- Falling objects, pickups and the slow-motion tint ------------------------------------

// Falling objects share a layer that ignores itself, so only their touches with the box and the
// bullets are tested; bullets are on layer 11, the layer blocks and coins react to.
constexpr int FALLING_LAYER = 8;
constexpr int BULLET_LAYER = 11;

// Block edges in world units and their trigger areas, a little inside the rounded corners.
constexpr float BLOCK_SIZE = 0.74f;
constexpr float BLOCK_TRIGGER_SIZE = 0.64f;
constexpr float SMALL_BLOCK_SIZE = 0.56f;
constexpr float SMALL_BLOCK_TRIGGER_SIZE = 0.48f;
// Coin and pickup diameters as seen while falling, and their round trigger areas.
constexpr float COIN_SIZE = 0.7f;
constexpr float COIN_TRIGGER_RADIUS = 0.36f;
constexpr float PICKUP_SIZE = 0.82f;
constexpr float PICKUP_TRIGGER_RADIUS = 0.42f;
// The bullet's core and its trigger area.
constexpr Vector2 BULLET_CORE{0.17f, 0.4f};
constexpr Vector2 BULLET_TRIGGER{0.16f, 0.34f};

// The block palette: bright, flat and clear of the box's orange, the coin's gold and the sky's blue.
constexpr Color BLOCK_PALETTE[] = {
    Color::FromHex(0xFF5C77), Color::FromHex(0x2EC4B6), Color::FromHex(0x9B5DE5),
    Color::FromHex(0x3A5BFF), Color::FromHex(0x7DCB2C), Color::FromHex(0xF15BB5),
};
// Glows behind the coin and the pickups, in their own colours.
constexpr Color COIN_GLOW = Color::FromHex(0xFFE082);
constexpr Color SHIELD_GLOW = Color::FromHex(0x9AD4FF);
constexpr Color SLOW_MOTION_GLOW = Color::FromHex(0xCDB8FF);
constexpr Color BULLET_GLOW = Color::FromHex(0xFFB59E);

// The slow-motion tint: its colour, invisible until slow motion eases its alpha up to 0.5. Its
// canvas draws over the play field and under the menus.
constexpr Color SLOW_MOTION_TINT = Color::FromHex(0x5E3BEE, 0);
constexpr int TINT_CANVAS_ORDER = -1;

constexpr int ORDER_GLOW = 3;
constexpr int ORDER_SPARKLE = 4;
constexpr int ORDER_FALLING = 5;
// The collect sparkle at unit scale, over the coin's or pickup's size; the collection grows it to scale 2.
constexpr float SPARKLE_SIZE = 1.25f;
constexpr int ORDER_BULLET = 8;

} // namespace SceneValues
