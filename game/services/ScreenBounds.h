#pragma once
// Where an object shows on screen, for capturing it: its position projected to screen pixels, and the
// lower and upper corners of its bounds projected at the bounds' near depth. A world sprite projects
// through the main camera; an interface element through its canvas.

#include "engine/base/Vector.h"

class GameObject;

class ScreenBounds {
public:
    struct Projection {
        Vector2 position{0, 0};
        Vector2 lower{0, 0};
        Vector2 upper{0, 0};
    };

    // The object's projection; all zero when it is neither a sprite nor an interface element.
    static Projection Project(const GameObject& object);
};
