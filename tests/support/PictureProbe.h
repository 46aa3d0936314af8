#pragma once
// Reading drawn pictures in tests: two plain inks, one pixel's alpha and the covered area.

#include "engine/base/Color.h"
#include "engine/render/Picture.h"

namespace PictureProbe {
inline const Color RED = Color::FromHex(0xFF0000);
inline const Color BLUE = Color::FromHex(0x0000FF);

inline int AlphaAt(const Picture& picture, int x, int y) {
    return picture.At(x, y)[3];
}

// Sum of alpha over the picture, in whole pixels.
inline double CoveredArea(const Picture& picture) {
    double sum = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            sum += AlphaAt(picture, x, y) / 255.0;
    return sum;
}
} // namespace PictureProbe
