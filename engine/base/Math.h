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
#include "engine/base/Lanes.h"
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

// The same bits: tells -0 from +0, and a NaN equals itself. Value by value, not as one block, so a
// compare of values just stored does not wait on the stores.
inline bool SameBits(float a, float b) {
    return BitCast<std::uint32_t>(a) == BitCast<std::uint32_t>(b);
}
inline bool SameBits(const Vector3& a, const Vector3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
inline bool SameBits(const Quaternion& a, const Quaternion& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}
// Finite and not a negative zero.
inline bool IsPlain(float f) {
    const auto bits = BitCast<std::uint32_t>(f);
    return (bits & 0x7fffffffu) < 0x7f800000u && bits != 0x80000000u;
}
// The same as 1 or 0, for tests of several numbers without branches, since they guard short paths.
inline unsigned PlainBit(float f) {
    const auto bits = BitCast<std::uint32_t>(f);
    return static_cast<unsigned>((bits & 0x7fffffffu) < 0x7f800000u) & static_cast<unsigned>(bits != 0x80000000u);
}
// All four lanes plain, their bits tested side by side: a number that is not finite has an exponent
// of all ones, and a negative zero is the sign bit alone. It guards the short ways of the transforms
// that move every frame.
inline bool IsPlain(Lanes lanes) {
    const LaneMask bits = BitsOf(lanes);
    const LaneMask isNotFinite = (bits & INT32_MAX) >= 0x7f800000;
    const LaneMask isNegativeZero = bits == INT32_MIN;
    return LaneBits(isNotFinite | isNegativeZero) == 0;
}
// The fourth lane is +0, which is plain.
inline bool IsPlain(const Vector3& v) {
    return IsPlain(Lanes{v.x, v.y, v.z, 0.0f});
}
inline bool IsPlain(const Quaternion& q) {
    return IsPlain(Lanes{q.x, q.y, q.z, q.w});
}
// No vector part and a w of exactly 1, read off the bits.
inline bool IsIdentity(const Quaternion& q) {
    const auto bits = [](float f) { return BitCast<std::uint32_t>(f); };
    return bits(q.w) == 0x3f800000u && ((bits(q.x) | bits(q.y) | bits(q.z)) & 0x7fffffffu) == 0;
}
// q * v, to the bit. A rotation with no vector part (the identity) only adds zeros to v, which
// leave a finite v with no negative zero as it is, so that case skips the products.
// The test reads the bits in one go: each part of the vector part is a zero of either sign, and w
// has an exponent short of all ones (finite).
inline Vector3 Turn(const Quaternion& q, const Vector3& v) {
    const auto bits = [](float f) { return BitCast<std::uint32_t>(f); };
    const unsigned isUnturned = static_cast<unsigned>(((bits(q.x) | bits(q.y) | bits(q.z)) & 0x7fffffffu) == 0) &
                                static_cast<unsigned>((bits(q.w) & 0x7f800000u) != 0x7f800000u);
    if ((isUnturned & PlainBit(v.x) & PlainBit(v.y) & PlainBit(v.z)) != 0) return v;
    return q * v;
}
// p * q, to the bit. A product with the identity only adds and subtracts zeros to the other's
// numbers, which leave finite numbers with no negative zero as they are, so it skips the products.
inline Quaternion Compose(const Quaternion& p, const Quaternion& q) {
    if (IsIdentity(p) && IsPlain(q)) return q;
    if (IsIdentity(q) && IsPlain(p)) return p;
    return p * q;
}

} // namespace Math
