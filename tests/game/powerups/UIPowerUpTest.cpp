// Reading the bought levels back from the wallet and applying them to the power-up manager, and
// the home screen's marker for an affordable upgrade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/powerups/PowerUpManager.h"
#include "game/screens/UIHome.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
class UIPowerUpTest : public FallingFixture {
protected:
    void SetUp() override {
        FallingFixture::SetUp();
        ASSERT_TRUE(UIHome::Instance && UIHome::Instance->powerAlert) << "the home screen shows at scene start";
    }
    static void SetBalance(int coins) {
        StoreManager::TakeProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, Coins());
        StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, coins);
    }
    static bool AlertShown() { return UIHome::Instance->powerAlert->ActiveSelf(); }
    static std::vector<const char*> AllTopLevels() { return {"BulletPower4", "ShieldPower4", "SlowMotionPower4"}; }
};
} // namespace

TEST_F(UIPowerUpTest, EachPowerTakesTheValueOfItsLastOwnedLevel) {
    struct Case {
        std::vector<const char*> owned;
        int bullets;
        int shieldHits;
        float slowMotion;
    };
    const Case cases[] = {
        {{}, 100, 1, 5},
        {{"BulletPower0"}, 100, 1, 5},
        {{"BulletPower1", "ShieldPower1", "ShieldPower2"}, 120, 3, 5},
        {{"BulletPower3"}, 160, 3, 5}, // owned out of order: the last owned counts
        {{"SlowMotionPower4"}, 160, 3, 10},
        {{"BulletPower4", "ShieldPower4"}, 200, 5, 10},
    };
    PowerUpManager& powers = *PowerUpManager::Instance;
    for (const Case& c : cases) {
        for (const char* item : c.owned)
            StoreManager::GiveProduct(item, 1);
        OwnLevels({});
        EXPECT_EQ(powers.currentBulletLimit, c.bullets);
        EXPECT_EQ(powers.currentShieldTolaranceLimit, c.shieldHits);
        EXPECT_EQ(powers.currentSlowMotionPower, c.slowMotion);
    }
    EXPECT_EQ(UIPowerUp::OwnedLevel("ShieldPower"), 4);
}

TEST_F(UIPowerUpTest, TheMarkerShowsExactlyWhenSomeNextLevelIsAffordable) {
    SetBalance(99);
    OwnLevels({});
    EXPECT_FALSE(AlertShown());
    SetBalance(100);
    OwnLevels({});
    EXPECT_TRUE(AlertShown());

    for (const char* item : AllTopLevels())
        StoreManager::GiveProduct(item, 1);
    SetBalance(10000);
    OwnLevels({});
    EXPECT_FALSE(AlertShown()) << "nothing left to buy";

    // Bullets at level 3 again: the next level costs 500.
    StoreManager::TakeProduct("BulletPower4", 1);
    StoreManager::GiveProduct("BulletPower3", 1);
    SetBalance(499);
    OwnLevels({});
    EXPECT_FALSE(AlertShown());
    SetBalance(500);
    OwnLevels({});
    EXPECT_TRUE(AlertShown());
}
