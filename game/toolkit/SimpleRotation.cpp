/*
 * Scales each turn by frame time, so the speed does not depend on the frame rate.
 */
#include "game/toolkit/SimpleRotation.h"

#include "engine/core/Transform.h"
#include "engine/tasks/Time.h"

void SpinBehaviour::Update() {
    GetTransform().Rotate(axis, rotationSpeed * Time::deltaTime);
}
