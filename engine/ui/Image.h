#pragma once
// A picture, or a plain colour when there is none, optionally with rounded corners.

#include "engine/render/PictureId.h"
#include "engine/ui/Graphic.h"

class Image : public Graphic {
public:
    int picture = PictureId::NONE;
    float cornerRadius = 0;
    bool preserveAspect = false;
};
