/*
 * Applies the current speed and spin to the transform first and then eases both toward their
 * targets, so a change of target shows from the next frame. DrawSpeeds must run at each
 * activation, or a reused object would keep its previous values.
 */
#include "game/playfield/FallingObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tasks/Time.h"
#include "game/playfield/EnemyManager.h"
#include "game/powerups/SlowMotion.h"

void FallingObject::Update() {
    const float dt = Time::deltaTime;
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    position.y -= currentSpeed * dt;
    transform.SetPositionAndRotate(position, SPIN_AXIS, currentRotation * dt);

    const bool isSlow = SlowMotion::isInSlowMotion;
    const float targetSpeed = isSlow ? slowMotionSpeed : moveSpeed;
    const float targetRotation = isSlow ? slowMotionRotation : rotationSpeed;
    // A 0.03 s frame gives k = 0.1, so a speed of 20 heading for 2 drops to 18.2. The clamp stops
    // a frame longer than BLEND_TIME from overshooting the target.
    const float k = std::clamp(dt / BLEND_TIME, 0.0f, 1.0f);
    currentSpeed += (targetSpeed - currentSpeed) * k;
    currentRotation += (targetRotation - currentRotation) * k;

    if (position.y < REMOVAL_Y) GetGameObject().SetActive(false);
}

void FallingObject::DrawSpeeds() {
    if (const EnemyManager* spawner = EnemyManager::Instance.Get()) {
        rotationSpeed = spawner->RandomRotationSpeed(rotationSpeed);
        moveSpeed = spawner->RandomMoveSpeed(moveSpeed);
    }
    slowMotionSpeed = SLOW_MOTION_SPEED;
    // Keeps the direction of the drawn spin: -100 eases to -60 without turning round.
    slowMotionRotation = rotationSpeed > 0 ? SLOW_MOTION_ROTATION : -SLOW_MOTION_ROTATION;
    currentSpeed = moveSpeed;
    currentRotation = rotationSpeed;
}
