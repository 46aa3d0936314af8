#include "game/powerups/SlowMotion.h"

#include "game/powerups/PowerUpManager.h"

void SlowMotion::SlowDown() {
    isInSlowMotion = true;
    // Each slow motion lasts its level's whole time, whatever an earlier one left in the timer.
    if (PowerUpManager::Instance) PowerUpManager::Instance->slowMotionTimer = 0;
}
