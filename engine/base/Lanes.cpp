/*
 * Fills the table of inverse square roots that NormalizeNearUnit indexes by a float's bit pattern.
 */
#include "engine/base/Lanes.h"

#include <cmath>

const std::array<float, NEAR_UNIT_COUNT> NEAR_UNIT_FACTORS = [] {
    std::array<float, NEAR_UNIT_COUNT> made{};
    for (std::uint32_t i = 0; i < NEAR_UNIT_COUNT; ++i)
        made[i] = 1.0f / std::sqrt(BitCast<float>(NEAR_UNIT_FIRST + i));
    return made;
}();
