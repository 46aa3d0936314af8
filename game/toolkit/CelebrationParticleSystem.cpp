/*
 * Each frame first switches off pool effects that have finished, then advances the burst timer,
 * and last, once disabled, checks whether the whole object can go. An effect's active flag doubles
 * as its "in use" mark, so freeing finished effects first lets a burst due in the same frame reuse
 * one.
 */
#include "game/toolkit/CelebrationParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/services/Random.h"
#include "engine/tasks/Time.h"

void CelebrationParticleSystem::Update() {
    for (const Ref<ParticleSystem>& entry : particleSystems) {
        ParticleSystem* effect = entry.Get();
        if (effect && effect->GetGameObject().ActiveSelf() && effect->IsStopped())
            effect->GetGameObject().SetActive(false);
    }
    // With maxWaitForNextParticle at 2 and frames of 0.02 s, time grows by 0.01 a frame, so a
    // burst comes about every two seconds.
    if (time > 1 && !isDisable) {
        PlayBurst();
        time = 0;
    } else {
        time += Time::deltaTime / maxWaitForNextParticle;
    }
    if (isDisable) {
        const ParticleSystem* last = particleSystems.empty() ? nullptr : particleSystems.back().Get();
        if (!last || !last->GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
    }
}

void CelebrationParticleSystem::PlayBurst() {
    for (const Ref<ParticleSystem>& entry : particleSystems) {
        ParticleSystem* effect = entry.Get();
        // Takes the first idle entry in pool order; when all are busy the burst is skipped, and
        // Update still restarts the wait.
        if (!effect || effect->GetGameObject().ActiveSelf()) continue;
        GameObject& object = effect->GetGameObject();
        object.SetActive(true);
        object.transform.SetLocalPosition(
            {Random::Range(minRandomXRange, maxRandomXRange), Random::Range(minRandomYRange, maxRandomYRange), 0});
        effect->Play();
        return;
    }
}
