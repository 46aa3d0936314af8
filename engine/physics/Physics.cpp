/*
 * Finds the nearest box collider a ray hits by trying the world's active objects one after
 * another. Raycast normalises the direction, and each box clips the ray against its three pairs of
 * faces in local space, so the distances compared are in world units.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <limits>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

bool BoxCollider::IsLive() const {
    return enabled && GetGameObject().ActiveInHierarchy();
}

bool BoxCollider::Intersect(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance) const {
    const Transform& transform = GetTransform();
    // In the box's own space the box is axis-aligned; the ray keeps its parameter t there because
    // the direction is mapped, not normalised.
    const Vector3 localOrigin = transform.InverseTransformPoint(origin);
    const Vector3 localDirection = transform.InverseTransformPoint(origin + direction) - localOrigin;
    const Vector3 min = center - size * 0.5f, max = center + size * 0.5f;
    // The stretch of the ray still inside all faces tested so far. Starting at 0 leaves out boxes
    // behind the origin, and an origin inside the box gives distance 0.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = localOrigin[axis], d = localDirection[axis];
        // The ray runs along these faces: dividing by d is avoided, and it misses unless it starts
        // between them.
        if (std::abs(d) < 1e-9f) {
            if (o < min[axis] || o > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - o) / d, t1 = (max[axis] - o) / d;
        // A negative d reaches the max face first: o = 5, d = -1 and faces at -1 and 1 give 6 and
        // 4, swapped to 4 and 6.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    distance = enter;
    return true;
}

bool Physics::Raycast(const World& world, const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance) {
    const float length = glm::length(direction);
    if (length <= 0 || maxDistance < 0) return false;
    const Vector3 unit = direction / length;
    hit = RaycastHit{};
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        auto* box = object->GetComponent<BoxCollider>();
        float distance = 0;
        // On equal distances the strict comparison keeps the object created first.
        if (box && box->IsLive() && box->Intersect(origin, unit, maxDistance, distance) && distance < nearest) {
            nearest = distance;
            hit.collider = box;
            hit.distance = distance;
            hit.point = origin + unit * distance;
        }
    }
    return hit.collider != nullptr;
}
