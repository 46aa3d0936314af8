#pragma once
#include "engine/base/ProcessWide.h"
// The slow-motion pickup, and the game's single slow-motion flag. While the flag is up every
// falling object eases toward a crawl, the spawner waits longer and the screen takes a tint; the
// power-up manager ends it when its time is up.

#include "game/playfield/FallingPickup.h"

class SlowMotion : public FallingPickup {
public:
    // Slow motion is on; lives for the process.
    static inline ProcessWide<bool> isInSlowMotion = false;

    // Turns slow motion on, its timer from zero.
    static void SlowDown();
};
