#pragma once
// Switches its object off once the particle effect on it has stopped, so a one-shot burst cleans up
// after itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ParticleSystem;

class ParticleEffect : public Behaviour {
public:
    // The effect on this object, taken at start.
    Ref<ParticleSystem> ps;
    void Start() override;
    void Update() override;
};
