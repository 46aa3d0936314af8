/*
 * Sounds a broken block and replays one shared burst in its colour; sound and burst each work
 * without the other.
 */
#include "game/playfield/ShotEffects.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/audio/SoundManager.h"

void ShotEffects::Awake() {
    if (!Instance) Instance = this;
}

void ShotEffects::OnDestroy() {
    // A duplicate's destruction leaves the registered one in place.
    if (Instance == this) Instance = nullptr;
}

void ShotEffects::BlockShot(const Vector3& where, const Color& color) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->blockBreak);
    ShotEffects* effects = Instance.Get();
    ParticleSystem* pieces = effects ? effects->burst.Get() : nullptr;
    if (!pieces) return;
    pieces->startColor = color;
    pieces->GetTransform().SetPosition(where);
    pieces->Play();
}
