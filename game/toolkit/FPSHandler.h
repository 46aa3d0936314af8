#pragma once
// Sets the platform's target frame rate when its object is created.

#include "engine/core/Behaviour.h"

class FPSHandler : public Behaviour {
public:
    int fps = 60;
    void Awake() override;
};
