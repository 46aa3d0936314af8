/*
 * The limiting side fills the target and the other follows from the ratio.
 */
#include "platform/PlayArea.h"

#include <algorithm>

PlayArea PlayArea::Fit(int targetWidth, int targetHeight) {
    targetWidth = std::max(targetWidth, 1);
    targetHeight = std::max(targetHeight, 1);
    PlayArea area;
    // Integer cross-multiplication decides the limiting side without rounding trouble.
    if (static_cast<long long>(targetWidth) * ASPECT_HEIGHT >= static_cast<long long>(targetHeight) * ASPECT_WIDTH) {
        area.height = targetHeight;
        // Adding half the divisor rounds to nearest: 1920x1080 gives (9720 + 8) / 16 = 608, and x
        // becomes 656.
        area.width = std::max(1, (targetHeight * ASPECT_WIDTH + ASPECT_HEIGHT / 2) / ASPECT_HEIGHT);
    } else {
        area.width = targetWidth;
        area.height = std::max(1, (targetWidth * ASPECT_HEIGHT + ASPECT_WIDTH / 2) / ASPECT_WIDTH);
    }
    area.width = std::min(area.width, targetWidth);
    area.height = std::min(area.height, targetHeight);
    // An odd pixel left over goes to the right or bottom bar.
    area.x = (targetWidth - area.width) / 2;
    area.y = (targetHeight - area.height) / 2;
    return area;
}
