// The bot plays the real game through the pointer alone: it dodges long enough to meet coins,
// pickups and bullets, and presses Play again after every run.

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "engine/services/Random.h"
#include "tests/support/GameHarness.h"

TEST(AutoplayTest, PlaysSeveralRunsAndMeetsCoinsPickupsAndBullets) {
    GameHarness game;
    Random::InitState(1);
    Autoplay bot;
    // Five minutes of play.
    for (int frame = 0; frame < 18000; ++frame) {
        bot.BeforeFrame(*game.engine);
        game.Step();
    }
    EXPECT_GE(game.Counter("runs"), 2);
    EXPECT_GE(game.Counter("deaths"), 1);
    EXPECT_GT(game.Counter("coinsCollected"), 0);
    EXPECT_GT(game.Counter("pickupsReleased"), 0);
    EXPECT_GT(game.Counter("bulletsFired"), 0);
}
