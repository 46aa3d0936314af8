#pragma once
// Anything an interface element draws with a colour.

#include "engine/base/Color.h"
#include "engine/core/Component.h"

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    bool enabled = true;
};
