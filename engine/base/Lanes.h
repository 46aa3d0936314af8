#pragma once
// Four floats side by side in the compiler's vector form (SSE on x86, NEON on ARM, plain code where
// neither is). Each lane rounds exactly as the same operation on one float does, so work done four
// numbers at a time gives the bits it gives one number at a time.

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

