#include "game/powerups/SlowMotion.h"

void SlowMotion::SlowDown() {
    isInSlowMotion = true;
}
