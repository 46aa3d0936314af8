#pragma once
// One bullet of a bullet stream, on the layer that blocks and coins test for. It only sounds its
// shot; its emitter moves it and the block or coin it hits spends it.

#include "engine/core/Behaviour.h"

class Bullet : public Behaviour {
public:
    // The layer blocks and coins react to.
    static constexpr int LAYER = 11;

    void OnEnable() override;
};
