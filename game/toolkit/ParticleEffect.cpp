/*
 * Finds the effect once in Start and polls it every frame; an object without one stays on.
 */
#include "game/toolkit/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

void ParticleEffect::Start() {
    ps = GetGameObject().GetComponent<ParticleSystem>();
}

void ParticleEffect::Update() {
    if (ps && ps->IsStopped()) GetGameObject().SetActive(false);
}
