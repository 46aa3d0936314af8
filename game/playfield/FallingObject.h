#pragma once
// The motion every falling object shares (blocks, coins and the three pickups): it spins about
// its own z axis, falls straight down in world space, blends its spin and speed toward the
// slow-motion targets or back to its own, and returns to its pool below the removal line. The
// motion ignores the run flags, so objects in the air keep falling after a game over.

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

class FallingObject : public Behaviour {
public:
    // Below this world y a falling object leaves play and goes back to its pool.
    static constexpr float REMOVAL_Y = -7.0f;
    // Seconds: each frame the current values close frame time / BLEND_TIME of the gap to their targets.
    static constexpr float BLEND_TIME = 0.3f;
    static constexpr float SLOW_MOTION_SPEED = 2.0f;
    static constexpr float SLOW_MOTION_ROTATION = 60.0f;
    // The spin is about the object's own z axis, in the screen's plane.
    static constexpr Vector3 SPIN_AXIS{0, 0, 1};

    // Own spin (degrees per second) and fall speed (units per second), drawn at activation.
    float rotationSpeed = 40;
    float moveSpeed = 40;
    // Targets while slow motion is on.
    float slowMotionSpeed = SLOW_MOTION_SPEED;
    float slowMotionRotation = SLOW_MOTION_ROTATION;
    // The spin and fall speed in effect this frame.
    float currentSpeed = 40;
    float currentRotation = 40;

    void Update() override;

protected:
    // Draws spin and speed from the spawner's tables, sets the slow-motion targets and starts at the drawn values.
    void DrawSpeeds();
};
