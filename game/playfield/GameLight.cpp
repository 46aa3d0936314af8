/*
 * Rewrites only the x of the light's own position, and leaves the light where it is while player
 * is empty.
 */
#include "game/playfield/GameLight.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

void GameLight::FixedUpdate() {
    if (!player) return;
    Transform& own = GetTransform();
    Vector3 position = own.Position();
    position.x = player->Position().x;
    own.SetPosition(position);
}
