/*
 * Re-aims the object every frame from the two world positions; without a main camera its rotation
 * stays as it was.
 */
#include "game/toolkit/Billboard.h"

#include "engine/base/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Billboard::Update() {
    const Camera* camera = Camera::main.Get();
    if (!camera) return;
    const Vector3 toCamera = camera->GetTransform().Position() - GetTransform().Position();
    GetTransform().SetRotation(Math::LookRotation(toCamera, {0, -1, 0}));
}
