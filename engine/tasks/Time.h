#pragma once
// Frame timing of the running engine. deltaTime is the real frame delta, clamped to
// MAX_DELTA so a stall does not teleport the play field, times the time scale.

#include <cstdint>

class Time {
public:
    static constexpr float MAX_DELTA = 1.0f / 3.0f;
    static constexpr float FIXED_DELTA = 0.02f;

    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = FIXED_DELTA;
    static inline float time = 0;
    static inline float unscaledTime = 0;
    static inline int64_t frameCount = 0;

    // Back to the values of a fresh process (a new engine does this).
    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
        timeScale = 1;
        fixedDeltaTime = FIXED_DELTA;
        frameCount = 0;
    }
};
