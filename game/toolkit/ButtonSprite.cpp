/*
 * One raycast per frame decides both the click and the tint, and isHovered carries the press from
 * frame to frame.
 */
#include "game/toolkit/ButtonSprite.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

#include "engine/input/Input.h"
#include "engine/tasks/Time.h"

void ButtonSprite::Start() {
    cam = Camera::main;
}

bool ButtonSprite::RayHitsBox() const {
    const Camera* camera = cam.Get();
    const BoxCollider* box = boxCollider.Get();
    if (!camera || !box) return false;
    const Vector2 pointer = Input::MousePosition();
    const Vector3 origin = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    RaycastHit hit;
    // A hit on another collider counts as a miss.
    return Physics::Raycast(GetGameObject().GetWorld(), origin, GetTransform().Forward(), hit, MAX_RAY_DISTANCE) &&
           hit.collider == box;
}

void ButtonSprite::Update() {
    const bool isHit = RayHitsBox();
    if (Input::GetMouseButtonDown(0) && isHit) isHovered = true;
    // Clearing the flag before the colour is chosen lets the sprite ease back in the click's own
    // frame.
    if (Input::GetMouseButtonUp(0) && isHit) {
        isHovered = false;
        onClick.Raise();
    }
    Color target = normalColor;
    if (isHovered) {
        // The frame that leaves the box still eases toward hoverColor; the next one turns back.
        if (!isHit) isHovered = false;
        target = hoverColor;
    }
    // At 0.1 s, a 0.02 s frame covers a fifth of the remaining difference.
    if (SpriteRenderer* sprite = targetGraphic.Get())
        sprite->color = Color::Lerp(sprite->color, target, Math::Clamp01(Time::deltaTime / fadeDuration));
}
