#pragma once
// The orthographic main camera, centred on its object's x and y.

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Component.h"

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromHex(0x87CEEB);

    // The camera the game draws with (the last one created).
    static inline Ref<Camera> main;

    // World units per screen height / 2 times the aspect: the world x of the right edge minus the centre.
    float HalfWidth() const;
    // Screen pixels (origin bottom-left) to world; z is kept as the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    // WorldToScreenPoint's x and y with the camera's place and extent read once, for many points.
    struct ScreenMap {
        Vector2 centre;
        float halfWidth, halfHeight, width, height;
        Vector2 Apply(const Vector2& world) const {
            return {((world.x - centre.x) / halfWidth + 1) * 0.5f * width,
                    ((world.y - centre.y) / halfHeight + 1) * 0.5f * height};
        }
    };
    ScreenMap ScreenMapping() const;

protected:
    void OnAttach(World& world) override;
};
