#pragma once
// Four floats side by side in the compiler's vector form (SSE on x86, NEON on ARM, plain code where
// neither is). Each lane rounds exactly as the same operation on one float does, so work done four
// numbers at a time gives the bits it gives one number at a time.

#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/base/BitCast.h"

using Lanes = float __attribute__((vector_size(16)));
// A comparison's answer, lane by lane: all ones or all zeros; also the lanes' bits.
using LaneMask = std::int32_t __attribute__((vector_size(16)));

inline Lanes LoadLanes(const float* first) {
    Lanes lanes;
    std::memcpy(&lanes, first, sizeof lanes);
    return lanes;
}

inline Lanes Broadcast(float value) {
    return Lanes{value, value, value, value};
}

inline LaneMask BitsOf(Lanes lanes) {
    return BitCast<LaneMask>(lanes);
}

// Bit i: lane i of the mask is set.
inline std::uint32_t LaneBits(LaneMask mask) {
#if defined(__SSE__)
    return static_cast<std::uint32_t>(_mm_movemask_ps(BitCast<__m128>(mask)));
#else
    return static_cast<std::uint32_t>((mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4) | (mask[3] & 8));
#endif
}

// glm's p * q to the bit, for rotations in lanes in the order they are kept (x, y, z, w), in far
// fewer instructions than glm's one-number-at-a-time code. Each lane adds the same products in the
// same order as glm's line for that number; the two products that w subtracts where the others add
// have their sign flipped first, and a - b is exactly a + -b.
inline Lanes ComposeLanes(Lanes p, Lanes q) {
    constexpr LaneMask W_SIGN = {0, 0, 0, INT32_MIN};
    const auto flipW = [&](Lanes v) { return BitCast<Lanes>(BitsOf(v) ^ W_SIGN); };
    const Lanes first = __builtin_shufflevector(p, p, 3, 3, 3, 3) * q;
    const Lanes second = __builtin_shufflevector(p, p, 0, 1, 2, 0) * __builtin_shufflevector(q, q, 3, 3, 3, 0);
    const Lanes third = __builtin_shufflevector(p, p, 1, 2, 0, 1) * __builtin_shufflevector(q, q, 2, 0, 1, 1);
    const Lanes fourth = __builtin_shufflevector(p, p, 2, 0, 1, 2) * __builtin_shufflevector(q, q, 1, 2, 0, 2);
    return ((first + flipW(second)) + flipW(third)) - fourth;
}

// The squared lengths a product of two unit rotations lands on: the floats around 1, and for each
// the factor 1 / sqrt(length), made by those same two operations (in Lanes.cpp).
constexpr std::uint32_t NEAR_UNIT_FIRST = 0x3f800000u - 64, NEAR_UNIT_COUNT = 128;
extern const std::array<float, NEAR_UNIT_COUNT> NEAR_UNIT_FACTORS;

// glm::normalize(q) to the bit for a rotation in lanes whose squared length lies next to 1, where
// glm's squared length is (w² + x²) + (y² + z²): the factor comes from the table, which spares the
// wait on a square root and a division. Sets isNearUnit to false, and returns q, for any other length.
inline Lanes NormalizeNearUnit(Lanes q, bool& isNearUnit) {
    const Lanes squares = q * q;
    const Lanes pairs = squares + __builtin_shufflevector(squares, squares, 3, 2, 1, 0);
    const std::uint32_t index = BitCast<std::uint32_t>(pairs[0] + pairs[1]) - NEAR_UNIT_FIRST;
    isNearUnit = index < NEAR_UNIT_COUNT;
    if (!isNearUnit) return q;
    return q * Broadcast(NEAR_UNIT_FACTORS[index]);
}
