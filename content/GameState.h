#pragma once
// The game's state as the --report summary shows it.

#include <string>
#include <vector>

#include "game/flow/RunLog.h"

struct GameStateReport {
    bool hasGame = false;
    bool isInGamePlay = false, isGameOver = false, isInPause = false;
    float score = 0, best = 0, last = 0;
    int coins = 0;
    int bulletLevel = 0, shieldLevel = 0, slowMotionLevel = 0;
    // Names of the interface panels active now.
    std::vector<std::string> panels;
    // Every run of this process, in order.
    std::vector<RunRecord> runs;
    // The character the box wears, every owned catalogue item (sorted) and every character in shop order.
    std::string character;
    std::vector<std::string> owned;
    std::vector<std::string> characters;
    // The game service: signed in now, the leaderboard's best scores (whole seconds, best first), and the
    // ids of the unlocked achievements.
    bool signedIn = false;
    std::vector<long long> leaderboard;
    std::vector<std::string> achievements;
};

GameStateReport ReadGameState();
