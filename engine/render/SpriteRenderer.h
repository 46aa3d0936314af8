#pragma once
// A picture in world space, size in world units at unit scale, centred on its object.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Pictures.h"

class SpriteRenderer : public Component {
public:
    int picture = Pictures::NONE;
    Vector2 size{1, 1};
    Color color;
    int sortingOrder = 0;
    bool enabled = true;
};
