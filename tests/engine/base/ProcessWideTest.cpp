// Process-wide holders put themselves back: a holder declared anywhere is reset by the one call
// without being listed, keeps its declared value (not a default), and leaves the registry when it goes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/ProcessWide.h"
#include "engine/services/Random.h"
#include "game/economy/Notification.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/GameHarness.h"

namespace {
// Declared here and listed nowhere, as a newcomer's state would be.
ProcessWide<int> counter{7};
ProcessWide<std::map<std::string, int>> table{std::map<std::string, int>{{"start", 1}}};
ProcessWide<Notification<>> notice{[] {}};

TEST(ProcessWideTest, AHolderDeclaredAnywhereIsPutBackToItsDeclaredValue) {
    counter += 5;
    ++counter;
    table["later"] = 2;
    table.erase("start");
    notice.Clear();
    ASSERT_EQ(counter, 13);
    ASSERT_FALSE(notice.HasSubscribers());

    ResetProcessWide();

    EXPECT_EQ(counter, 7);
    EXPECT_EQ(table, (std::map<std::string, int>{{"start", 1}}));
    EXPECT_TRUE(notice.HasSubscribers());
}

TEST(ProcessWideTest, AHolderRegistersForItsLifetimeOnly) {
    const std::size_t before = ProcessWideCount();
    {
        ProcessWide<bool> flag{true};
        EXPECT_EQ(ProcessWideCount(), before + 1);
        flag = false;
        ResetProcessWide();
        EXPECT_TRUE(flag);
    }
    EXPECT_EQ(ProcessWideCount(), before);
    ResetProcessWide(); // would touch the gone holder if it had stayed registered
}

TEST(ProcessWideTest, AssigningOneHolderToAnotherCopiesTheValueNotTheStart) {
    ProcessWide<float> a{1.0f};
    ProcessWide<float> b{2.0f};
    a = b;
    EXPECT_EQ(a, 2.0f);
    ResetProcessWide();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
}

TEST(ProcessWideTest, TheRandomGeneratorStartsOverWithAFreshProcess) {
    ResetProcessWide();
    const float first = Random::Value();
    for (int i = 0; i < 100; ++i)
        Random::Range(0, 10);
    ResetProcessWide();
    EXPECT_EQ(Random::Value(), first);
}

TEST(ProcessWideTest, APlayedRunLeavesNothingBehindForTheNextProcess) {
    {
        GameHarness game;
        game.Step();
        ASSERT_TRUE(game.Tap("playButton"));
        ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 120));
        game.StepSeconds(2);
        ASSERT_TRUE(GameManager::Instance);
        ASSERT_GT(ScoreManager::score, 0.0f);
    }
    ResetProcessWide();
    EXPECT_FALSE(GlobalData::isInGamePlay);
    EXPECT_EQ(ScoreManager::score, 0.0f);
}
} // namespace
