#pragma once
// One offer row of the game-over panel: each time the row becomes active its content slides in
// from the left to its resting place.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;

class IncentiveRow : public Behaviour {
public:
    // Where the content starts, far enough left to lie outside the canvas.
    static constexpr float START_X = -1000;
    static constexpr float SLIDE_TIME = 0.3f;

    // The object holding the row's content.
    Ref<GameObject> childParent;

    void OnEnable() override;
};
