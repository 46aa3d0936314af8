#pragma once
// A falling object drawn with two pictures: the coin and the three power-up pickups. At
// activation the scaled picture starts small and both are opaque; collecting one grows the scaled
// picture while both fade, and the object returns to its pool when the fade is done.

#include "engine/base/Vector.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "game/playfield/FallingObject.h"

class SpriteRenderer;

class FallingPickup : public FallingObject {
public:
    // The scaled picture, and the second picture that only fades.
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> sprite2;
    // Scene dressing behind the pictures (a glow), faded with them; may be empty.
    Ref<SpriteRenderer> halo;
    // Told when a collection begins, with the place it happened; the scene's effects hang on it.
    void (*collected)(const Vector3& where) = nullptr;

    void OnEnable() override;

    // The collection sequence: zoom and fade over 0.2 s, then back to the pool.
    Task Destroying();
    // Starts Destroying.
    void DestroyObject();
};
