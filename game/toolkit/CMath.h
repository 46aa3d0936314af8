#pragma once
// Angles between directions and percentages.

#include <cstdint>

#include "engine/base/Vector.h"

class CMath {
public:
    // The angle between the two vectors in degrees, negative when the y component of their cross
    // product is negative (a clockwise turn seen from above); 0 when either is zero.
    static float GetAngle(const Vector3& angle1, const Vector3& angel2);
    // 100 / number: the percentage one part of that many is (infinite for 0).
    static float GetPercentage(float number);
    // percentageValue percent of value, in whole numbers truncated toward zero.
    static int32_t GetPercentage(int32_t value, int32_t percentageValue);
};
