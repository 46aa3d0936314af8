// The wallet on the real scene when the disk fails it: coins collected while nothing can be written
// are all saved once there is room again, a notice says so meanwhile, and a purchase reaches the
// store as one transaction or not at all.

#include <gtest/gtest.h>

#include "engine/store/SettingsBackend.h"
#include "engine/store/SettingsStore.h"
#include "game/economy/StoreManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/NoRoomOnDisk.h"

namespace {
constexpr std::string_view COINS = StoreManager::DEFAULT_VIRTUAL_CURENCY;

class WalletSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { game.Step(); }
    GameHarness game;
};
} // namespace

TEST_F(WalletSafetyTest, CoinsCollectedOnAFullDiskAreSavedOnceThereIsRoomAndANoticeShowsMeanwhile) {
    StoreManager::GiveProduct(COINS, 10);
    EXPECT_FALSE(game.IsActive("saveNotice"));
    {
        NoRoomOnDisk noRoom;
        for (int coin = 0; coin < 500; ++coin) {
            StoreManager::GiveProduct(COINS, 1);
            game.Step();
        }
        EXPECT_TRUE(game.IsActive("saveNotice"));
        EXPECT_FALSE(Prefs::IsSaved());
    }
    // The next retry writes them all; the notice goes with it.
    game.StepSeconds(SettingsBackend::RETRY_SECONDS + 0.1f);
    EXPECT_TRUE(Prefs::IsSaved());
    EXPECT_FALSE(game.IsActive("saveNotice"));
    game.NewProcess();
    EXPECT_EQ(StoreManager::GetBalance(COINS), 510);
}

TEST_F(WalletSafetyTest, APurchaseOnAFullDiskIsSavedWholeWithTheCoinsOrNotAtAll) {
    StoreManager::GiveProduct(COINS, 150);
    {
        NoRoomOnDisk noRoom;
        StoreManager::Buy("ShieldPower1");
        EXPECT_TRUE(StoreManager::IsPurchased("ShieldPower1"));
    }
    {
        // What another start would find now: the coins and no item, never one without the other.
        SettingsStore file(game.engine->Settings().File());
        EXPECT_EQ(file.GetInt("ShieldPower1"), 0);
        EXPECT_EQ(file.GetInt(COINS), 150);
    }
    game.StepSeconds(SettingsBackend::RETRY_SECONDS + 0.1f);
    game.NewProcess();
    EXPECT_TRUE(StoreManager::IsPurchased("ShieldPower1"));
    EXPECT_EQ(StoreManager::GetBalance(COINS), 50);
}
