#pragma once
// Quaternion and interpolation helpers shared by the engine and the game, with all of glm's
// functions; the vector types alone are in Vector.h.
// Euler angles are degrees; a rotation from Euler angles applies z, then x, then y, so a pure
// z angle turns in the screen plane, positive counter-clockwise as seen on screen.

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/BitCast.h"
#include "engine/base/Vector.h"

namespace Math {

Quaternion Identity();
// The rotation with these Euler angles in degrees (z first, then x, then y).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
// Euler angles in degrees, each in [0, 360), of a rotation built by Euler().
Vector3 EulerAngles(const Quaternion& q);
// Spherical interpolation along the shorter arc, t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// The rotation whose forward (+z) looks along forward with up as close to the hint as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& upHint);
// Turns a 2D point by an angle in degrees, counter-clockwise.
Vector2 Rotate(const Vector2& v, float degrees);

// Finite and not a negative zero.
inline bool IsPlain(float f) {
    const auto bits = BitCast<std::uint32_t>(f);
    return bits != 0x80000000u && (bits & 0x7f800000u) != 0x7f800000u;
}
// q * v, to the bit. A rotation with no vector part (the identity) only adds zeros to v, which
// leave a finite v with no negative zero as it is, so that case skips the products.
inline Vector3 Turn(const Quaternion& q, const Vector3& v) {
    if (q.x == 0 && q.y == 0 && q.z == 0 && std::isfinite(q.w) && IsPlain(v.x) && IsPlain(v.y) && IsPlain(v.z))
        return v;
    return q * v;
}

} // namespace Math
