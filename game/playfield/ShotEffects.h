#pragma once
// What a block shot by a bullet does besides vanishing: a small burst of pieces in its colour where it broke, and a
// crunch. One burst serves every block; a second block broken while it plays restarts it at the new place.

#include "engine/base/Color.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ParticleSystem;

class ShotEffects : public Behaviour {
public:
    static inline ProcessWide<Ref<ShotEffects>> Instance;

    Ref<ParticleSystem> burst;

    void Awake() override;
    void OnDestroy() override;

    // The scene's hook for a block broken by a bullet.
    static void BlockShot(const Vector3& where, const Color& color);
};
