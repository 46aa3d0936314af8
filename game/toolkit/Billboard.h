#pragma once
// Keeps its object's forward axis on the main camera, world down as the up hint.

#include "engine/core/Behaviour.h"

class Billboard : public Behaviour {
public:
    void Update() override;
};
