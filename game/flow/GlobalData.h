#pragma once
#include "engine/base/ProcessWide.h"
// The run flags every per-frame routine of the play field reads. They live for the process, so a
// scene reload (replay, home) keeps them; the run controller is the only writer apart from pause.

class GlobalData {
public:
    // A run is being played: the box answers touch, objects spawn, the score counts.
    static inline ProcessWide<bool> isInGamePlay = false;
    // The last run has ended and no new run has started.
    static inline ProcessWide<bool> isGameOver = false;
    // The run is paused (pause panel up, time scale 0).
    static inline ProcessWide<bool> isInPause = false;

    // Playing and neither over nor paused.
    static bool IsPlaying() { return isInGamePlay && !isGameOver && !isInPause; }
};
