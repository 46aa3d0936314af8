// The wallet and the catalogue on the real scene: sales, refusals, notifications and the default item.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/PlayfieldContent.h"
#include "game/economy/Notification.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StoreManager.h"
#include "tests/support/GameHarness.h"

namespace {
// Coins are kept under an id just as items are, so GiveProduct, TakeProduct and GetBalance work on
// both.
constexpr std::string_view COINS = StoreManager::DEFAULT_VIRTUAL_CURENCY;

// Records every wallet notification while it lives.
class PurchaseLog {
public:
    PurchaseLog() {
        // The id arrives as a view, so it is copied into a string that the log can keep after the
        // call.
        token = StoreManager::OnPurchaseComplete.Subscribe(
            [this](std::string_view id, bool success) { entries.emplace_back(std::string(id), success); });
    }
    // The event is class-wide and outlives the log; a handler left behind would write into a dead
    // object. For the same reason a log must not be copied: the copy would record nothing and
    // would unsubscribe the original.
    ~PurchaseLog() { StoreManager::OnPurchaseComplete.Unsubscribe(token); }
    std::vector<std::pair<std::string, bool>> entries;

private:
    int token;
};

class StoreManagerTest : public ::testing::Test {
protected:
    // The first frame starts the scene's managers. After it Weapon1 is already owned, which
    // several tests rely on.
    void SetUp() override { game.Step(); }
    GameHarness game;
};
} // namespace

TEST_F(StoreManagerTest, CatalogueHoldsTheCharactersThenTheFourBoughtLevelsOfEachPowerAtTheirPrices) {
    ASSERT_TRUE(StoreManager::instance);
    const auto& items = StoreManager::instance->nonConsumableProducts;
    // Ten characters and three powers with four levels each: 10 + 3 * 4 = 22.
    ASSERT_EQ(items.size(), 22u);
    // The characters in shop order, the free default first, each dearer than the one before.
    EXPECT_EQ(items[0].id, "Weapon1");
    EXPECT_EQ(items[0].price, 0);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(items[i].id, "Weapon" + std::to_string(i + 1));
        EXPECT_GT(items[i].price, items[i - 1].price);
    }
    // Level 0 is free and never sold.
    const std::vector<int> prices{0, 100, 150, 300, 500};
    // Runs on through both loops from 10 to 21. ShieldPower2, for example, is at 10 + 4 + 1 = 15.
    int index = 10;
    for (const char* power : {"BulletPower", "ShieldPower", "SlowMotionPower"}) {
        for (int level = 1; level < 5; ++level, ++index) {
            EXPECT_EQ(items[index].id, std::string(power) + std::to_string(level));
            EXPECT_EQ(items[index].price, prices[level]) << items[index].id;
            EXPECT_EQ(items[index].currencyType, CurrencyType::VIRTUAL);
            // Filled in when the wallet started.
            EXPECT_EQ(items[index].virtualCurrencyID, COINS);
        }
    }
}

TEST_F(StoreManagerTest, BuyWithTheExactBalanceSucceedsAndLeavesNothing) {
    StoreManager::GiveProduct(COINS, 150);
    // The log starts after the coins are given, because giving raises a notification of its own.
    PurchaseLog log;
    StoreManager::Buy("ShieldPower2");
    EXPECT_EQ(StoreManager::GetBalance(COINS), 0);
    EXPECT_TRUE(StoreManager::IsPurchased("ShieldPower2"));
    // The notification names the item, not the currency it was paid with.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0], std::make_pair(std::string("ShieldPower2"), true));
}

TEST_F(StoreManagerTest, BuyOneCoinShortIsRefusedWithANotificationAndChangesNothing) {
    // One less than the 100 that BulletPower1 costs.
    StoreManager::GiveProduct(COINS, 99);
    PurchaseLog log;
    StoreManager::Buy("BulletPower1");
    EXPECT_EQ(StoreManager::GetBalance(COINS), 99);
    EXPECT_FALSE(StoreManager::IsPurchased("BulletPower1"));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0], std::make_pair(std::string("BulletPower1"), false));
}

TEST_F(StoreManagerTest, BuyOfAnIdNotForSaleChangesAndRaisesNothing) {
    StoreManager::GiveProduct(COINS, 1000);
    PurchaseLog log;
    // Ids have to match exactly: bulletpower1 differs only in case from an item on sale. An id
    // that is not found is dropped without even a refusal notice.
    for (const char* id : {"Unknown", "bulletpower1", "VIRTUAL_CURRENCY", ""})
        StoreManager::Buy(id);
    EXPECT_EQ(StoreManager::GetBalance(COINS), 1000);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(StoreManagerTest, BuyingAnOwnedItemChargesAgainAndKeepsItsCountAtOne) {
    StoreManager::GiveProduct(COINS, 250);
    StoreManager::Buy("SlowMotionPower1");
    StoreManager::Buy("SlowMotionPower1");
    // 250 - 2 * 100 = 50. Buy does not check for ownership, so a caller that wants to prevent a
    // second charge must ask IsPurchased first.
    EXPECT_EQ(StoreManager::GetBalance(COINS), 50);
    EXPECT_EQ(StoreManager::GetBalance("SlowMotionPower1"), 1);
}

TEST_F(StoreManagerTest, TakeProductAndTakeBalanceHaveNoLowerBound) {
    StoreManager::GiveProduct(COINS, 5);
    // 5 - 8 = -3, and the 2 taken below make -5. Callers must check the balance themselves. Mind
    // the arguments: TakeBalance wants the amount first, TakeProduct the id.
    StoreManager::TakeBalance(8, COINS);
    EXPECT_EQ(StoreManager::GetBalance(COINS), -3);
    StoreManager::TakeProduct(COINS, 2);
    EXPECT_EQ(StoreManager::GetBalance(COINS), -5);
    // GiveProduct does not need a catalogue entry; an unknown id simply gains a count.
    StoreManager::GiveProduct("NewThing", 1);
    EXPECT_TRUE(StoreManager::IsPurchased("NewThing"));
}

TEST_F(StoreManagerTest, UnlockMarksAreSeparateFromOwnership) {
    // Weapon1 is owned from the first frame and still not marked as unlocked. Unlocking it then
    // leaves the count at 1 and raises nothing.
    EXPECT_FALSE(StoreManager::IsUnlocked("Weapon1"));
    PurchaseLog log;
    StoreManager::UnlockItem("Weapon1");
    EXPECT_TRUE(StoreManager::IsUnlocked("Weapon1"));
    EXPECT_EQ(StoreManager::GetBalance("Weapon1"), 1);
    EXPECT_TRUE(log.entries.empty());
}

TEST(PurchaseManagerTest, DefaultItemIsGrantedOnceAcrossStarts) {
    GameHarness game;
    game.Step();
    EXPECT_EQ(StoreManager::GetBalance("Weapon1"), 1);
    game.NewProcess();
    game.Step();
    // Still 1 and not 2: the second start finds the stored item and does not grant it again.
    EXPECT_EQ(StoreManager::GetBalance("Weapon1"), 1);
    EXPECT_TRUE(StoreManager::IsPurchased("Weapon1"));
}

TEST_F(StoreManagerTest, CurrencyChangedIsRaisedOncePerWalletNotificationIncludingRefusals) {
    int changes = 0;
    const int token = PurchaseManager::OnCurrencyBalanceChanged.Subscribe([&] { changes++; });
    StoreManager::GiveProduct(COINS, 10);
    StoreManager::Buy("BulletPower1");
    StoreManager::GiveProduct("Weapon1", 1);
    StoreManager::Buy("Nothing");
    // The handler refers to a local variable, so it must be gone before the test returns.
    PurchaseManager::OnCurrencyBalanceChanged.Unsubscribe(token);
    // The coins given, the refused purchase (10 coins against a price of 100) and the Weapon1
    // given make three. Nothing is not for sale, so that call adds none.
    EXPECT_EQ(changes, 3);
}

TEST_F(StoreManagerTest, CurrentItemIdStoresTheDefaultOnlyWhenEmpty) {
    ASSERT_TRUE(PurchaseManager::Instance);
    PurchaseManager& catalogue = *PurchaseManager::Instance;
    EXPECT_EQ(catalogue.GetCurrentItemId("currentCharacter", "Weapon1"), "Weapon1");
    EXPECT_EQ(Prefs::GetString("currentCharacter"), "Weapon1");
    Prefs::SetString("currentCharacter", "Other");
    EXPECT_EQ(catalogue.GetCurrentItemId("currentCharacter", "Weapon1"), "Other");
    // Unlike GetCurrentItemId this only returns the fallback and leaves the store as it was.
    EXPECT_EQ(catalogue.GetLastSelectedItem("empty", "Weapon1"), "Weapon1");
    EXPECT_EQ(Prefs::GetString("empty"), "");
}

TEST_F(StoreManagerTest, ResourceLookUpsFindTheCharacterAndNothingElse) {
    PurchaseManager& catalogue = *PurchaseManager::Instance;
    const std::string path(PlayfieldContent::CHARACTER_PATH);
    // The look-ups take the name in different places: GetItemInfo matches its second argument and
    // ignores the third, while GetTextureFromResource below does the reverse.
    EXPECT_NE(catalogue.GetItemInfo(path, "Weapon1", "ignored"), nullptr);
    EXPECT_EQ(catalogue.GetItemInfo(path, "Missing", "ignored"), nullptr);
    EXPECT_NE(catalogue.GetTextureFromResource(path, "ignored", "Weapon1"), Pictures::NONE);
    EXPECT_EQ(catalogue.GetTextureFromResource("Elsewhere/", "ignored", "Weapon1"), Pictures::NONE);
    EXPECT_TRUE(catalogue.GetCurrentItemInfo(path, "unsetKey", "Weapon1"));
}

TEST_F(StoreManagerTest, CharacterAvailabilityFollowsBalanceAndOwnership) {
    PurchaseManager& catalogue = *PurchaseManager::Instance;
    // An unowned item at price 0 would be within reach of an empty wallet. Owning it first makes
    // the next answer depend on the coins alone.
    for (auto& item : StoreManager::instance->nonConsumableProducts)
        if (item.price == 0) StoreManager::GiveProduct(item.id, 1);
    EXPECT_FALSE(catalogue.IsCharacterAvailable());
    StoreManager::GiveProduct(COINS, 100);
    EXPECT_TRUE(catalogue.IsCharacterAvailable());
    for (auto& item : StoreManager::instance->nonConsumableProducts)
        StoreManager::GiveProduct(item.id, 1);
    // The 100 coins are still there, so it is ownership that turns the answer to false. With
    // nothing left to unlock, the random unlock gives null.
    EXPECT_FALSE(catalogue.IsCharacterAvailable());
    EXPECT_EQ(catalogue.UnlockRandomCharacter("Characters/", "key"), nullptr);
}
