#pragma once
// The shared random generator of the game (seedable, so runs can be replayed). Every process starts
// it from the same state; ResetProcessWide() puts it back there.

#include <cstdint>

class Random {
public:
    static void InitState(uint32_t seed);
    // An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max].
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
};
