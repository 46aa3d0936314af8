#pragma once
// The record of every run played in this process, in order, as the report's runs array shows it.
// Each figure is counted where the game acts on it (the wallet credit, the pickup's effect, the
// shield's absorbed hit, the block's destroying), so the counts are exact. It lives for the
// process: a replay reloads the scene, and the record of the run before it must stay.

#include <vector>

#include "engine/base/ProcessWide.h"

struct RunRecord {
    enum class Death { None, Block, Edge };

    // Seconds survived, as the score counted them.
    float score = 0;
    int coins = 0;
    int shieldPickups = 0, slowMotionPickups = 0, bulletPickups = 0;
    int pickupsReleased = 0;
    // Block touches the shield absorbed, the breaking one included.
    int shieldHits = 0;
    int blocksShot = 0;
    // Frames in which the run was played and not paused (the frames its score grew).
    long long frames = 0;
    // How the run ended; None while it is still going (or when it was left without a death).
    Death death = Death::None;
};

class RunLog {
public:
    // A run begins: play has started (the home menu has gone).
    static void BeginRun();
    // The box died: the current run ends with this cause. Outside a run it does nothing.
    static void EndRun(RunRecord::Death cause);
    // The run being played, or nullptr between runs.
    static RunRecord* Playing();
    // The run being played or the last one (events that trail a death, such as a bullet's coin,
    // belong to it), or nullptr before the first run.
    static RunRecord* Latest();
    static const std::vector<RunRecord>& Runs() { return runs; }
    static void Clear();

private:
    static inline ProcessWide<std::vector<RunRecord>> runs;
    static inline ProcessWide<bool> isRunGoing = false;
};
