#pragma once
// A line (or wrapped lines) of text on the interface; it lets pointer events through.

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

class Text : public Graphic, public TextStyle {
public:
    Text() { raycastTarget = false; }
};
