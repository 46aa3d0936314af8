#pragma once
// The vector types and the light interpolation helpers. A header that only holds or passes
// positions includes this; Math.h completes Quaternion (declared here, for declarations) and adds
// Euler angles and the rest of glm's functions.

#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

namespace Math {

constexpr float PI = 3.14159265358979323846f;

// v limited to 0..1 (a NaN stays NaN), as std::clamp(v, 0.0f, 1.0f) without <algorithm>.
inline float Clamp01(float v) {
    const float low = v < 0.0f ? 0.0f : v;
    return 1.0f < low ? 1.0f : low;
}

// a + (b - a) * t with t clamped to 0..1.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

} // namespace Math
