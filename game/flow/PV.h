#pragma once
// Preset vectors and waits shared across the game. The waits are single objects that every user
// awaits; they count scaled frame time, so a paused game does not advance them.

#include "engine/base/Vector.h"
#include "engine/tasks/Task.h"

class PV {
public:
    static inline const Vector3 v_0_0_0{0, 0, 0};
    static inline const Vector3 v_1_1_1{1, 1, 1};
    // Starting scale of the pictures of coins and power-up pickups.
    static inline const Vector3 v_p14{0.1428931f, 0.1428931f, 0.1428931f};
    // The scale a collected or destroyed falling object grows to.
    static inline const Vector3 v_2_2_2{2, 2, 2};
    // Where the game-over screen slides its bottom buttons when it hides.
    static inline const Vector3 v_0_m450_0{0, -450, 0};
    static inline const Seconds wait_1s{1.0f};
    static inline const Seconds wait_p15s{0.15f};
};
