// The character gift with the real wallet and catalogue: the van's arrival, paying for and opening
// the box once however often it is tapped, the back key ignored while it opens, the box keeping its
// screen place when it leaves the van, the won character put on by Back, and the refusals (short of
// coins, nothing left to unlock).

#include <gtest/gtest.h>

#include "engine/fx/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StoreManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/UICharacterGift.h"
#include "tests/support/GameHarness.h"

namespace {
// Opens the gift panel from the home screen and plays it frame by frame against the real wallet.
// Opening the box takes the price and gives one character at once, then an animation runs, and
// only after it does Back close the panel and put the character on. The tests compare coins and
// owned characters before and after, so a second payment or gift would show. The waits matter,
// since the van has to arrive before the box and its button are used.
class CharacterGiftTest : public ::testing::Test {
protected:
    // Gives the difference to the wanted balance, which is negative when coins have to go: from
    // 200 to 100 it gives -100.
    static void SetBalance(int coins) {
        StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, coins - Coins());
    }
    static int Coins() { return StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY); }
    static int OwnedCharacters() {
        int owned = 0;
        for (const std::string& id : PurchaseManager::Instance->characterIds)
            owned += StoreManager::IsPurchased(id);
        return owned;
    }
    // The two frames let the scene create Buttons, and the next 30 bring the van to its stop. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    UICharacterGift& Open() {
        h.Step(2);
        Buttons::Instance->OpenCharacterGiftPanel();
        h.Step(30);
        EXPECT_TRUE(UICharacterGift::Instance);
        return *UICharacterGift::Instance;
    }

    GameHarness h;
};
} // namespace

TEST_F(CharacterGiftTest, TheVanDrivesInAndSqueezesAsItStops) {
    h.Step(2);
    // Opened by hand and not through Open(), whose 30 frames would already have played the
    // arrival.
    Buttons::Instance->OpenCharacterGiftPanel();
    UICharacterGift& gift = *UICharacterGift::Instance;
    Transform& car = gift.UICar->transform;
    EXPECT_GT(car.LocalPosition().x, UICharacterGift::CAR_START.x * 0.8f) << "it starts off screen";
    float narrowest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        // The squeeze lasts only part of the drive and is gone at the end, so the smallest width
        // is kept over all frames: about 0.9, then back to 1.
        narrowest = std::min(narrowest, car.LocalScale().x);
    }
    EXPECT_NEAR(car.LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(narrowest, 0.9f, 0.02f);
    EXPECT_NEAR(car.LocalScale().x, 1, 1e-3);
    EXPECT_EQ(gift.UIUseCoinLabel->text, std::to_string(gift.giftPrice));
}

TEST_F(CharacterGiftTest, TwoTapsOpenOnceAndTheBackKeyWaitsForTheOpening) {
    UICharacterGift& gift = Open();
    SetBalance(100);
    const int ownedBefore = OwnedCharacters();
    // Measured on screen and not as a local position, because the local one changes meaning when
    // the box gets a new parent.
    const Vector2 boxOnScreen = UISystem::ScreenCentreOf(*gift.UIGiftBox);
    ASSERT_TRUE(h.Tap("UIUseCoinButton"));
    // The box left the van for the panel's root where it stood, and glides to the middle from there.
    EXPECT_EQ(gift.UIGiftBox->transform.Parent(), &gift.GetTransform());
    const Vector2 afterTap = UISystem::ScreenCentreOf(*gift.UIGiftBox);
    EXPECT_LT(glm::length(afterTap - boxOnScreen), 0.5f) << "no jump when it changes parent";
    ASSERT_TRUE(h.Tap("UIGiftBox"));
    // The third attempt after the two taps, straight past the buttons. All three together may cost
    // one price and give one character.
    gift.OpenGiftBox();
    EXPECT_EQ(Coins(), 100 - gift.giftPrice);
    EXPECT_EQ(OwnedCharacters(), ownedBefore + 1);

    h.Back();
    h.Step(5);
    EXPECT_TRUE(h.IsActive("UICharacterGift")) << "the back key does nothing while it opens";
    EXPECT_FALSE(gift.isToClose);
    // Long enough for the opening to finish. From then on the back control is shown and the back
    // key works again.
    h.StepSeconds(1.5f);
    EXPECT_TRUE(gift.isFinished);
    EXPECT_TRUE(gift.UICharacterShowCase->ActiveSelf());
    EXPECT_FALSE(gift.UIGiftBox->ActiveSelf());
    EXPECT_TRUE(gift.UIBackButton->ActiveSelf());
    EXPECT_NEAR(gift.UIGiftBoxHolder->transform.LocalScale().x, 1.5f, 1e-3);
    EXPECT_LT(glm::length(UISystem::ScreenCentreOf(*gift.UIGiftBox) - UISystem::ScreenCentreOf(gift.GetGameObject())),
              0.5f)
        << "it glided to the middle";
    gift.OpenGiftBox();
    EXPECT_EQ(OwnedCharacters(), ownedBefore + 1) << "an opened gift gives nothing more";

    // Copied before the panel closes, so the check below does not need the item any more.
    const std::string won = gift.wonItem->GetGameObject().name;
    h.Back();
    h.Step(3);
    EXPECT_FALSE(h.IsActive("UICharacterGift"));
    EXPECT_TRUE(h.IsActive("UIGameOver"));
    EXPECT_EQ(PurchaseManager::CurrentCharacter(), won) << "the won character is put on";
}

TEST_F(CharacterGiftTest, ShortOfCoinsOrWithNothingLeftTheBoxStaysShut) {
    UICharacterGift& gift = Open();
    SetBalance(gift.giftPrice - 1);
    ASSERT_TRUE(h.Tap("UIUseCoinButton"));
    EXPECT_TRUE(gift.isToClose);
    EXPECT_EQ(Coins(), gift.giftPrice - 1);
    EXPECT_EQ(gift.notEnoughVCAnim->LastTrigger(), "triggerToNotEnoughCoin");
    EXPECT_TRUE(gift.UIUseCoinButton->ActiveSelf());

    // Owning every character leaves nothing to win, and the 500 coins rule out the price as the
    // reason for the refusal. No coins may be taken for it.
    for (const std::string& id : PurchaseManager::Instance->characterIds)
        if (!StoreManager::IsPurchased(id)) StoreManager::GiveProduct(id, 1);
    SetBalance(500);
    h.Step(20);
    ASSERT_TRUE(h.Tap("UIUseCoinButton"));
    h.Step(10);
    EXPECT_TRUE(gift.isToClose);
    EXPECT_FALSE(gift.isFinished);
    EXPECT_EQ(Coins(), 500);
}
