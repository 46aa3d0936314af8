#pragma once
// Layout of an interface element inside its parent: anchors and pivot in 0..1, size in canvas
// units. The object's local position is the pivot's offset from the anchor point.

#include "engine/base/Vector.h"
#include "engine/core/Component.h"

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
};
