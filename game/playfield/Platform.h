#pragma once
// The tilting platform. While a finger that went down during play is held, the platform tilts 10
// degrees toward the half of the screen where the finger went down and slides the box that way
// along the box's own axes; lifting the finger levels it and stops the box. Every frame, in play
// or not, a box that has left the screen at either side dies.

#include "engine/base/Math.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Transform;

class Platform : public Behaviour {
public:
    static constexpr float TILT_ANGLE = 10;

    static inline ProcessWide<Ref<Platform>> Instance;

    // The transform of the object carrying Player.
    Ref<Transform> player;
    // Divisor of the tilt's per-frame blending factor (seconds).
    float rotateDuration = 0.1f;
    // The box's sliding speed, world units per second.
    float moveSpeed = 5;
    // A finger is down and was put down during play.
    bool touchStarted = false;
    // The target tilt in degrees; only z is set.
    Vector3 rotationAngle{0, 0, 0};
    // -1 slides left, 0 stands, +1 slides right.
    int playerMoveDirection = 0;
    // Where the finger went down, in world units.
    Vector3 touchPosition{0, 0, 0};

    void Awake() override;
    void Update() override;

private:
    // The three rotations the platform turns toward, made once.
    Quaternion level = Math::Euler(0, 0, 0);
    Quaternion tiltLeft = Math::Euler(0, 0, TILT_ANGLE);
    Quaternion tiltRight = Math::Euler(0, 0, -TILT_ANGLE);
    // The last blend of the tilt, from what it was made (the rotation and factor matched by bits,
    // the target, one of the three above, by which one it is) and what it gave.
    struct Blend {
        Quaternion from{0, 0, 0, 0};
        const Quaternion* to = nullptr;
        float factor = 0;
        Quaternion result{1, 0, 0, 0};
        bool IsFor(const Quaternion& a, const Quaternion& b, float t) const;
    };
    Blend tilt;
};
