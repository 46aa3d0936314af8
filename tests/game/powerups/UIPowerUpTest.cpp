// Reading the bought levels back from the wallet and applying them to the power-up manager, the
// home screen's marker for an affordable upgrade, and the page on which levels are bought.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/fx/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/economy/NonConsumableProduct.h"
#include "game/powerups/PowerUpManager.h"
#include "game/screens/PopUp.h"
#include "game/screens/UIHome.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
// Puts the wallet into known states and checks what the power-up manager, the home screen's marker
// and the buying page make of them. Products go straight into the wallet through StoreManager, and
// a following OwnLevels({}) adds none but brings the manager's limits and the marker up to date
// before they are read. The page tests build on the same fixture, open the page by a tap and read
// its rows through one small view type. Wallet contents add up within a test, so the order of its
// cases matters.
class UIPowerUpTest : public FallingFixture {
protected:
    // A failed assertion here skips the test body, so the helpers below can use UIHome::Instance
    // and its marker without checking them again.
    void SetUp() override {
        FallingFixture::SetUp();
        ASSERT_TRUE(UIHome::Instance && UIHome::Instance->powerAlert) << "the home screen shows at scene start";
    }
    // Takes the whole current balance before giving the wanted one, so the result does not depend
    // on what was there: with 150 coins held, SetBalance(99) takes 150 and gives 99.
    static void SetBalance(int coins) {
        StoreManager::TakeProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, Coins());
        StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, coins);
    }
    // Valid only while the home screen exists. During a run UIHome::Instance is null, so this must
    // not be called then.
    static bool AlertShown() { return UIHome::Instance->powerAlert->ActiveSelf(); }
    // Level 4 alone is enough to top out a power, since the last owned level counts even when the
    // ones below it are missing.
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
    // The wallet is not emptied between cases, so each row expects the earlier gifts too. The
    // shield levels given in the third row keep 3 hits in the next two, until ShieldPower4 makes
    // it 5.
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
        // The gifts above only change the wallet. Without this call the manager would still hold
        // the limits of the previous case.
        OwnLevels({});
        EXPECT_EQ(powers.currentBulletLimit, c.bullets);
        EXPECT_EQ(powers.currentShieldTolaranceLimit, c.shieldHits);
        EXPECT_EQ(powers.currentSlowMotionPower, c.slowMotion);
    }
    // The name is passed without its digit. ShieldPower3 was never given, so the 4 comes from the
    // highest level owned and not from a count of levels, which would be 3.
    EXPECT_EQ(UIPowerUp::OwnedLevel("ShieldPower"), 4);
}

// With nothing owned the cheapest next level costs 100, so 99 and 100 coins are the two sides of
// the limit.
TEST_F(UIPowerUpTest, TheMarkerShowsExactlyWhenSomeNextLevelIsAffordable) {
    SetBalance(99);
    OwnLevels({});
    EXPECT_FALSE(AlertShown());
    SetBalance(100);
    OwnLevels({});
    EXPECT_TRUE(AlertShown());

    // Levels 1 to 3 stay unowned here, and the marker must not offer them once level 4 is owned.
    for (const char* item : AllTopLevels())
        StoreManager::GiveProduct(item, 1);
    SetBalance(10000);
    OwnLevels({});
    EXPECT_FALSE(AlertShown()) << "nothing left to buy";

    // Bullets at level 3 again: the next level costs 500.
    StoreManager::TakeProduct("BulletPower4", 1);
    // Only level 4 had been given, so taking it away leaves no bullet level at all. Without this
    // gift the next level would be the first, at 100 coins, and the marker would show at 499
    // already.
    StoreManager::GiveProduct("BulletPower3", 1);
    SetBalance(499);
    OwnLevels({});
    EXPECT_FALSE(AlertShown());
    SetBalance(500);
    OwnLevels({});
    EXPECT_TRUE(AlertShown());
}

namespace {
// The page itself, opened from the home screen's button the way a player opens it.
class PowerUpPageTest : public UIPowerUpTest {
protected:
    // The base set-up comes first because the button to tap is on the home screen it checks for.
    // The page pointer is taken only after the page is known to be open.
    void SetUp() override {
        UIPowerUpTest::SetUp();
        ASSERT_TRUE(game.Tap("powerUpButton"));
        ASSERT_TRUE(UIPowerUp::isPageOpen);
        page = UIHome::Instance->uiPowerUp.Get();
    }
    // Points at the page's own fields instead of copying them, so a view reads what the page shows
    // at that moment. It must not outlive the page.
    struct RowView {
        UIPowerUp::Pictures* pictures;
        Ref<GameObject>* button;
        Ref<Text>* price;
        Ref<Text>* value;
    };
    // A name other than the first two falls through to the slow-motion row, so a misspelt power
    // reads that row without an error.
    RowView Row(std::string_view power) const {
        if (power == "BulletPower")
            return {&page->bulletPowers, &page->bulletPowerButtonParent, &page->bulletPowerButtonValue,
                    &page->bulletPowerLevelValue};
        if (power == "ShieldPower")
            return {&page->shieldPowers, &page->shieldPowerButtonParent, &page->shieldPowerButtonValue,
                    &page->shieldPowerLevelValue};
        return {&page->slowMoPowers, &page->slowMoPowerButtonParent, &page->slowMoPowerButtonValue,
                &page->slowMoPowerLevelValue};
    }
    // "o" for an owned picture, "-" for a locked one, in row order.
    std::string Tints(std::string_view power) const {
        std::string tints;
        // A picture in neither of the two colours becomes "?", which matches no expected string
        // and so fails the comparison instead of passing as locked.
        for (const Ref<Image>& picture : *Row(power).pictures)
            tints += picture->color == page->unlockedColor ? 'o' : picture->color == page->lockedColor ? '-' : '?';
        return tints;
    }
    // Asks for the whole hierarchy, so a button under a hidden parent counts as not shown even if
    // its own flag is on.
    bool BuyShows(std::string_view power) const { return (*Row(power).button)->ActiveInHierarchy(); }
    std::string Price(std::string_view power) const { return (*Row(power).price)->text; }
    static int NotEnoughSounds() { return SoundManager::Instance->notEnoughVC->PlayCount(); }

    UIPowerUp* page = nullptr;
};
} // namespace

TEST_F(PowerUpPageTest, EachLevelIsACatalogueItemSoldAtThePriceTheRowShows) {
    std::vector<std::string> levelItems;
    for (const NonConsumableProduct& item : StoreManager::instance->nonConsumableProducts) {
        // Keeps only the power levels that are sold: characters and the free level 0 do not end in
        // any of these four names.
        if (!item.id.ends_with("Power1") && !item.id.ends_with("Power2") && !item.id.ends_with("Power3") &&
            !item.id.ends_with("Power4"))
            continue;
        levelItems.push_back(item.id);
        EXPECT_EQ(item.currencyType, CurrencyType::VIRTUAL) << item.id;
        // The last character is the level and also the index into the price table: "ShieldPower3"
        // is checked against powerUpValues[3].
        EXPECT_EQ(item.price, page->powerUpValues[static_cast<std::size_t>(item.id.back() - '0')]) << item.id;
    }
    // Three powers with four paid levels each. Without this count an empty catalogue would pass
    // the loop above unnoticed.
    EXPECT_EQ(levelItems.size(), 12u);
    // The tint strings rely on this order: position n in a row is the picture of level n, starting
    // with level 0.
    for (std::string_view power : {"BulletPower", "ShieldPower", "SlowMotionPower"})
        for (int level = 0; level < UIPowerUp::LEVEL_COUNT; ++level)
            EXPECT_EQ((*Row(power).pictures)[static_cast<std::size_t>(level)]->GetGameObject().name,
                      std::string(power) + std::to_string(level));
}

TEST_F(PowerUpPageTest, ARowShowsItsOwnedLevelsItsValueAndTheNextPrice) {
    struct Case {
        std::vector<const char*> owned;
        const char* tints;
        const char* value;
        const char* price; // nullptr: no buy button
    };
    // Each case adds to what the wallet owns; shield rows only, in order of growth.
    const Case cases[] = {
        {{}, "-----", "1 HIT", "100"},
        {{"ShieldPower1", "ShieldPower2", "ShieldPower3"}, "-ooo-", "4 HITS", "500"},
        {{"ShieldPower4"}, "-oooo", "5 HITS", nullptr},
    };
    for (const Case& c : cases) {
        for (const char* item : c.owned)
            StoreManager::GiveProduct(item, 1);
        // The gifts bypass the page, so it has to read the wallet again. In the second case levels
        // 1 to 3 light positions 1 to 3, level 0 stays locked because it is never given, and level
        // 4 is next at 500.
        page->CheckCurrentPowers();
        EXPECT_EQ(Tints("ShieldPower"), c.tints);
        EXPECT_EQ((*Row("ShieldPower").value)->text, c.value);
        EXPECT_EQ(BuyShows("ShieldPower"), c.price != nullptr) << c.tints;
        if (c.price) {
            EXPECT_EQ(Price("ShieldPower"), c.price);
        }
    }
    // Out of order: level 3 without 1 and 2 counts as level 3, and level 4 is next.
    StoreManager::GiveProduct("BulletPower3", 1);
    page->CheckCurrentPowers();
    EXPECT_EQ(Tints("BulletPower"), "---o-");
    EXPECT_EQ((*Row("BulletPower").value)->text, "160 BULLETS");
    EXPECT_EQ(Price("BulletPower"), "500");
    EXPECT_EQ((*Row("SlowMotionPower").value)->text, "5 s");
}

// The wallet goes 250 - 100 = 150, then 150 - 150 = 0. OwnLevels is not called after a tap, so the
// purchase itself has to refresh the page, the manager and the marker.
TEST_F(PowerUpPageTest, BuyingTakesTheLevelsPriceAndShowsTheNextLevelBalanceAndMarker) {
    SetBalance(250);
    OwnLevels({});
    ASSERT_TRUE(game.Tap("ShieldPower"));
    EXPECT_TRUE(StoreManager::IsPurchased("ShieldPower1"));
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(page->currentCoins->text, "150");
    EXPECT_EQ(Tints("ShieldPower"), "-o---");
    EXPECT_EQ(Price("ShieldPower"), "150");
    EXPECT_EQ(PowerUpManager::Instance->currentShieldTolaranceLimit, 2);
    EXPECT_TRUE(AlertShown()) << "150 still buys the next shield level";

    // The same button now sells level 2, because it follows the next level and not a fixed one.
    ASSERT_TRUE(game.Tap("ShieldPower"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Tints("ShieldPower"), "-oo--");
    EXPECT_EQ(PowerUpManager::Instance->currentShieldTolaranceLimit, 3);
    EXPECT_FALSE(AlertShown()) << "nothing is affordable with 0 coins";
}

TEST_F(PowerUpPageTest, NotEnoughCoinsShakesTheRowAndChangesNothing) {
    SetBalance(99);
    OwnLevels({});
    // The sound may have played before, so the tests compare the count with this starting value
    // and not with zero.
    const int sounds = NotEnoughSounds();
    Transform& row = game.Find("SlowMotionPowerRow")->transform;
    ASSERT_TRUE(game.Tap("SlowMotionPower"));
    EXPECT_EQ(NotEnoughSounds(), sounds + 1);
    EXPECT_EQ(page->slowMoPowerRowAnim->LastTrigger(), "triggerToNotEnoughCoin");
    float farthest = 0;
    // A shaking row passes through its resting place, so one frame could read 0. The largest
    // offset over the 30 frames is kept instead.
    for (int frame = 0; frame < 30; ++frame) {
        farthest = std::max(farthest, std::abs(row.LocalPosition().x));
        game.Step();
    }
    EXPECT_GT(farthest, 10.0f) << "the row visibly shakes";
    EXPECT_EQ(row.LocalPosition(), Vector3(0, 0, 0)) << "and comes back to its place";
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(Tints("SlowMotionPower"), "-----");
    EXPECT_FALSE(StoreManager::IsPurchased("SlowMotionPower1"));
    EXPECT_EQ(PowerUpManager::Instance->currentSlowMotionPower, 5);
}

TEST_F(PowerUpPageTest, TheTopLevelSellsNothingMore) {
    for (const char* item : AllTopLevels())
        StoreManager::GiveProduct(item, 1);
    SetBalance(10000);
    OwnLevels({});
    EXPECT_FALSE(BuyShows("BulletPower"));
    const int sounds = NotEnoughSounds();
    // A hidden button cannot be tapped, so its handler is called directly. With 10000 coins in the
    // wallet, only the missing next level can stop the sale, and the not-enough sound must stay
    // silent too.
    page->PowerButton(*page->bulletPowerButtonParent);
    EXPECT_EQ(Coins(), 10000) << "a call past the hidden button buys nothing";
    EXPECT_EQ(NotEnoughSounds(), sounds);
}

TEST_F(PowerUpPageTest, TheBackControlAndTheBackKeyCloseThePage) {
    ASSERT_TRUE(game.Tap("Back"));
    EXPECT_FALSE(UIPowerUp::isPageOpen);
    EXPECT_FALSE(game.IsActive("powerUp"));
    ASSERT_TRUE(game.Tap("powerUpButton"));
    game.Back();
    game.Step();
    EXPECT_FALSE(UIPowerUp::isPageOpen);
    EXPECT_FALSE(game.IsActive("powerUp"));
    // PopUp::Instance may be null, which counts as no pop-up open.
    EXPECT_FALSE(PopUp::Instance && PopUp::Instance->IsOpen()) << "the key only closed the page";
}

TEST_F(UIPowerUpTest, StoredLevelsApplyAtStartAndAtEveryResetWithoutOpeningThePage) {
    for (const char* item : {"BulletPower2", "ShieldPower1", "SlowMotionPower3"})
        StoreManager::GiveProduct(item, 1);
    SetBalance(150);
    // The gifts were made without OwnLevels, so the limits below can only come from the stored
    // wallet read at start: bullets level 2 gives 140, shield level 1 gives 2 hits and slow motion
    // level 3 gives 8 s.
    game.NewProcess();
    game.Step();
    ASSERT_TRUE(PowerUpManager::Instance);
    EXPECT_EQ(PowerUpManager::Instance->currentBulletLimit, 140);
    EXPECT_EQ(PowerUpManager::Instance->currentShieldTolaranceLimit, 2);
    EXPECT_EQ(PowerUpManager::Instance->currentSlowMotionPower, 8);
    EXPECT_TRUE(UIHome::Instance->powerAlert->ActiveSelf()) << "150 buys the second shield level";

    // A level bought elsewhere counts from the next run's reset on.
    StoreManager::GiveProduct("ShieldPower2", 1);
    SetBalance(0);
    ASSERT_TRUE(game.StartRun());
    EXPECT_EQ(PowerUpManager::Instance->currentShieldTolaranceLimit, 2) << "a reset ran at scene start only";
    Player::Instance->DestroyPlayer();
    // Gives the death time to play out before the next run starts. A reset on the way reads the
    // wallet again, which turns shield level 2 into 3 hits.
    game.StepSeconds(1.6f);
    ASSERT_TRUE(game.StartRun());
    EXPECT_EQ(PowerUpManager::Instance->currentShieldTolaranceLimit, 3);
    EXPECT_FALSE(UIHome::Instance) << "the run is in play";
}
