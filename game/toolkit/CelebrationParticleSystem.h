#pragma once
// Random particle bursts, one after another, from a pool of effects placed under this object: a
// burst is due when time passes 1, and time grows by frame time / maxWaitForNextParticle. Disable
// stops new bursts and lets the object switch itself off once the pool's last effect is idle;
// only that last entry is looked at, so content puts the longest-lived burst last.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ParticleSystem;

class CelebrationParticleSystem : public Behaviour {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
    float maxWaitForNextParticle = 1;
    float minRandomXRange = -1, maxRandomXRange = 1;
    float minRandomYRange = 0, maxRandomYRange = 2;
    // Progress toward the next burst; due above 1.
    float time = 0;
    bool isDisable = false;

    void Update() override;
    // No new bursts; the object switches off when the last pool entry is idle.
    void Disable() { isDisable = true; }

private:
    void PlayBurst();
};
