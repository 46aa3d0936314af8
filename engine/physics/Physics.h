#pragma once
// 3D box colliders and ray casts against them, for pickable objects in world space (sprite buttons).
// A box turns, scales and moves with its object; a ray hits the nearest live box it enters.

#include "engine/base/Vector.h"
#include "engine/core/Component.h"

class World;

// An oriented box in its object's space: centre and size before the object's scale.
class BoxCollider : public Component {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 boxSize) : size(boxSize) {}
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    bool enabled = true;

    // Active in the hierarchy and enabled.
    bool IsLive() const;
    // Distance along the ray (direction of unit length) to where it enters the box, if within maxDistance.
    bool Intersect(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance) const;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point{0, 0, 0};
    float distance = 0;
};

class Physics {
public:
    // The nearest live box the ray enters within maxDistance; a ray starting inside a box hits it at 0.
    static bool Raycast(const World& world, const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance);
};
