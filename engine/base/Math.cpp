/*
 * Builds, converts and blends rotations held as quaternions, and turns 2D vectors, with angles in
 * degrees at the interface. Euler and EulerAngles share one order, z applied first, then x, then
 * y, so changing it in one means changing it in the other.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace Math {

Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}

Quaternion Euler(const Vector3& degrees) {
    Vector3 r = glm::radians(degrees);
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of qy * qx * qz, read off the rotation matrix.
    glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so z is fixed at 0 and
        // y carries the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which becomes 0 here.
        if (w >= 360.0f) w -= 360.0f;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion end = b;
    float cosTheta = glm::dot(a, b);
    // q and -q are the same rotation; flipping the end takes the shorter way round.
    if (cosTheta < 0) {
        end = -b;
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations the sine below approaches zero, so a straight blend avoids
    // dividing by it.
    if (cosTheta > 0.9995f) return glm::normalize(a + (end - a) * t);
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    return glm::normalize((a * std::sin((1 - t) * theta) + end * std::sin(t * theta)) / s);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& upHint) {
    if (glm::length(forward) < 1e-6f) return Identity();
    Vector3 f = glm::normalize(forward);
    Vector3 right = glm::cross(upHint, f);
    if (glm::length(right) < 1e-6f) {
        // Forward parallel to the hint: any perpendicular right will do.
        right = glm::cross(Vector3(1, 0, 0), f);
        if (glm::length(right) < 1e-6f) right = glm::cross(Vector3(0, 1, 0), f);
    }
    right = glm::normalize(right);
    Vector3 up = glm::cross(f, right);
    glm::mat3 m(right, up, f);
    return glm::normalize(glm::quat_cast(m));
}

Vector2 Rotate(const Vector2& v, float degrees) {
    float r = glm::radians(degrees);
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace Math
