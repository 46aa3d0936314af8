/*
 * Resets a reused pickup on activation and plays its collection: Destroying reports the place,
 * starts the zoom and the secondary fades side by side, and waits for the main picture's fade
 * before it deactivates the object.
 */
#include "game/playfield/FallingPickup.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/PV.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float DESTROY_TIME = 0.2f;

void MakeOpaque(SpriteRenderer* picture) {
    if (picture) picture->color.a = 1;
}
} // namespace

void FallingPickup::OnEnable() {
    // The previous collection left the pictures enlarged and faded, so scale and opacity are both
    // restored.
    if (sprite) sprite->GetTransform().SetLocalScale(PV::v_p14);
    MakeOpaque(sprite.Get());
    MakeOpaque(sprite2.Get());
    MakeOpaque(halo.Get());
    DrawSpeeds();
}

Task FallingPickup::Destroying() {
    if (collected) collected(GetTransform().Position());
    Ref<Transform> scaled = sprite ? &sprite->GetTransform() : nullptr;
    StartTask(Actions::ZoomTo(scaled, PV::v_2_2_2, DESTROY_TIME));
    StartTask(Actions::FadeTo(sprite2, 0.0f, DESTROY_TIME));
    if (halo) StartTask(Actions::FadeTo(halo, 0.0f, DESTROY_TIME));
    // The other actions were given the same duration, so waiting for this one is enough to time
    // the return to the pool.
    Task fade = Actions::FadeTo(sprite, 0.0f, DESTROY_TIME);
    co_await fade;
    GetGameObject().SetActive(false);
}

void FallingPickup::DestroyObject() {
    StartTask(Destroying());
}
