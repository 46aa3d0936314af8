#pragma once
// A falling object drawn with two pictures: the coin and the three power-up pickups. At
// activation the scaled picture starts small and both are opaque; collecting one grows the scaled
// picture while both fade, and the object returns to its pool when the fade is done.

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "game/playfield/FallingObject.h"

class FallingPickup : public FallingObject {
public:
    // The scaled picture, and the second picture that only fades.
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> sprite2;

    void OnEnable() override;

    // The collection sequence: zoom and fade over 0.2 s, then back to the pool.
    Task Destroying();
    // Starts Destroying.
    void DestroyObject();
};
