#pragma once
// A clickable sprite in world space. Each frame a ray from the world point under the pointer runs
// along the object's forward axis; a release over the box clicks, wherever the press began, and a
// press on the box that is dragged off it does not. While pressed the sprite eases toward
// hoverColor, otherwise back toward normalColor.

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/economy/Notification.h"

class BoxCollider;
class Camera;
class SpriteRenderer;

class ButtonSprite : public Behaviour {
public:
    // How far the pointer's ray reaches, world units.
    static constexpr float MAX_RAY_DISTANCE = 100;

    Ref<SpriteRenderer> targetGraphic;
    Ref<BoxCollider> boxCollider;
    Color normalColor = Color::White();
    Color hoverColor = Color::White();
    // Seconds over which the colour change is spread (frame time / fadeDuration per frame).
    float fadeDuration = 0.1f;
    Notification<> onClick;
    // The main camera, taken at start.
    Ref<Camera> cam;
    // The pointer went down on the box and has not left it.
    bool isHovered = false;

    void Start() override;
    void Update() override;

private:
    bool RayHitsBox() const;
};
