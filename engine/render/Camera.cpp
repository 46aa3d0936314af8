/*
 * Converts between screen pixels and world positions by scaling offsets from the camera's centre,
 * ignoring its rotation. Position and screen size are read afresh on each call. A ScreenMap is a
 * snapshot, so take a new one after the camera or screen changes.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"

void Camera::OnAttach(World& world) {
    (void)world;
    main = this;
}

float Camera::HalfWidth() const {
    return orthographicSize * static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 centre = GetTransform().Position();
    // Pixels become -1 to 1 across the screen: x 0 gives the left edge, and x equal to the width
    // the right.
    float x = centre.x + (screen.x / static_cast<float>(Screen::width) * 2 - 1) * HalfWidth();
    float y = centre.y + (screen.y / static_cast<float>(Screen::height) * 2 - 1) * orthographicSize;
    return {x, y, centre.z + screen.z};
}

Camera::ScreenMap Camera::ScreenMapping() const {
    const Vector3 centre = GetTransform().Position();
    return {{centre.x, centre.y},
            HalfWidth(),
            orthographicSize,
            static_cast<float>(Screen::width),
            static_cast<float>(Screen::height)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const ScreenMap map = ScreenMapping();
    const Vector2 screen = map.Apply({world.x, world.y});
    return {screen.x, screen.y, world.z - GetTransform().Position().z};
}
