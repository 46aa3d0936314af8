#pragma once
// A light that follows the box sideways: at each fixed step it takes the box's world x and keeps
// its own y and z, so the glow under the box stays with it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Transform;

class GameLight : public Behaviour {
public:
    Ref<Transform> player;

    void FixedUpdate() override;
};
