#include "game/toolkit/SimpleRotation.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void SpinBehaviour::Update() {
    GetTransform().Rotate(axis, rotationSpeed * Time::deltaTime);
}
