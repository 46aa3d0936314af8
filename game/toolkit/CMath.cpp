/*
 * Stateless angle and percentage arithmetic.
 */
#include "game/toolkit/CMath.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"

float CMath::GetAngle(const Vector3& angle1, const Vector3& angel2) {
    const glm::dvec3 a(angle1), b(angel2);
    const double d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    double angle = 0;
    // Rounding can push the quotient just past 1, where acos gives NaN; near-zero vectors skip
    // this and yield 0.
    if (d >= 1e-15) angle = std::acos(std::clamp(glm::dot(a, b) / d, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
    // The cross product's y gives the sign: (0,0,1) to (1,0,0) is 90, the reverse -90.
    const double crossY = a.z * b.x - a.x * b.z;
    return static_cast<float>(crossY < 0 ? -angle : angle);
}

float CMath::GetPercentage(float number) {
    return 100.0f / number;
}

int32_t CMath::GetPercentage(int32_t value, int32_t percentageValue) {
    // The product wraps as 32-bit integers do; only the truncating division is asked for.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(value) * static_cast<uint32_t>(percentageValue));
    // 15 percent of 50 is 750 / 100, giving 7.
    return product / 100;
}
