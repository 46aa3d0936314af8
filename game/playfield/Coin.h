#pragma once
// A falling coin, one after every 25 blocks. The box collects it through its own contact routine;
// a bullet collects it here, once: the taken mark lets later bullets pass through while it fades.

#include "game/playfield/FallingPickup.h"

class Coin : public FallingPickup {
public:
    // A bullet has collected this coin; cleared at activation.
    bool isTaken = false;

    void OnEnable() override;
    void OnTriggerEnter2D(GameObject& other) override;
};
