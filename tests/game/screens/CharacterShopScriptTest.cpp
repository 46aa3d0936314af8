// The committed shop script played by the real binary on a store seeded with coins: the player buys
// the second character and starts a run wearing it, and the report says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"
#include "game/economy/StoreManager.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/TempDir.h"

// Plays a script through the real program in a data folder of its own and checks the JSON report
// it prints. The coins are written to the settings file first, then the program runs without a
// window for a fixed number of frames and with a fixed seed, so the result repeats.
TEST(CharacterShopScript, APlayerBuysTheSecondCharacterAndRunsWearingIt) {
    TempDir dir;
    {
        // The inner block closes the store before the program starts and opens the same file.
        SettingsStore seeded(dir.Path() / "settings.db");
        seeded.SetInt(StoreManager::DEFAULT_VIRTUAL_CURENCY, 200);
    }
    const std::string script = std::string(SKELMO_SOURCE_DIR) + "/tests/scripts/character-shop.script";
    const ProcessResult run = RunSkelmo({"--headless", "--data-dir", dir.Path().string(), "--script", script,
                                         "--consent", "accepted", "--frames", "300", "--seed", "3", "--report"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["character"], "Weapon2");
    // 200 seeded coins less 60 for the second character.
    EXPECT_EQ(report["coins"], 140);
    const auto owned = report["owned"].get<std::vector<std::string>>();
    EXPECT_EQ(owned, (std::vector<std::string>{"Weapon1", "Weapon2"}));
    EXPECT_EQ(report["characters"].size(), 10u);
    EXPECT_EQ(report["characters"][1], "Weapon2");
    EXPECT_EQ(report["counters"]["runs"], 1) << "the run started from the home screen";
}

TEST(CharacterShopScript, AfterARunThePlayerOpensTheCharacterGiftWithCoins) {
    TempDir dir;
    {
        SettingsStore seeded(dir.Path() / "settings.db");
        seeded.SetInt(StoreManager::DEFAULT_VIRTUAL_CURENCY, 200);
    }
    const std::string script = std::string(SKELMO_SOURCE_DIR) + "/tests/scripts/character-gift.script";
    const ProcessResult run = RunSkelmo({"--headless", "--data-dir", dir.Path().string(), "--script", script,
                                         "--consent", "accepted", "--frames", "480", "--seed", "3", "--report"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["panels"], nlohmann::json::array({"UICharacterGift"}));
    const auto owned = report["owned"].get<std::vector<std::string>>();
    // Only the number is checked, not which character the draw gave.
    ASSERT_EQ(owned.size(), 2u) << "one character won besides the plain box";
    // The run may have collected coins of its own, so they are read from the report and added to
    // the 200 before the gift's price of 50 is taken off.
    EXPECT_EQ(report["coins"].get<int>(), 200 + report["runs"][0]["coins"].get<int>() - 50);
}
