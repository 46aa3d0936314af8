#pragma once
// An upright quad of the draw list, corners counter-clockwise from the lower left, for tests that draw lists by hand.

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"

inline DrawItem Quad(float x0, float y0, float x1, float y1, Color color, int picture = Pictures::NONE) {
    DrawItem item;
    item.corners[0] = {x0, y0};
    item.corners[1] = {x1, y0};
    item.corners[2] = {x1, y1};
    item.corners[3] = {x0, y1};
    item.color = color;
    item.picture = picture;
    return item;
}
