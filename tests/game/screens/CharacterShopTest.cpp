// The character shop in the coin-shop panel, with the real wallet and catalogue: buying, putting on
// and the not-enough-coins path, the carousel driven by taps and keys, what the box wears and what
// persists, and the catalogue's character look-ups that must never hand out a power level.

#include <gtest/gtest.h>

#include <string>

#include "content/PlayfieldContent.h"
#include "content/art/CharacterArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StoreManager.h"
#include "game/playfield/Player.h"
#include "game/screens/UIPurchase.h"
#include "game/toolkit/ScrollRectSnap.h"
#include "tests/support/GameHarness.h"

namespace {
// Drives the shop with taps and keys and checks three things together: the wallet, the labels on
// the cards and the action button, and the picture the box wears. The card in the middle of the
// carousel is the selected one, and the action button buys it, puts it on or does nothing,
// depending on whether it is owned and worn. The carousel moves over several frames, so the
// helpers step until it has settled before a test reads the selection. The last test leaves the
// shop aside and asks the catalogue directly.
class CharacterShopTest : public ::testing::Test {
protected:
    // Changes the balance by the difference, which is negative when the wallet holds more than
    // wanted.
    static void SetBalance(int coins) {
        const int now = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
        StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, coins - now);
    }
    static int Coins() { return StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY); }
    void OpenShop() {
        h.Step(2);
        ASSERT_TRUE(h.Tap("inapButton"));
        h.Step(30);
        ASSERT_TRUE(UIPurchase::Instance);
    }
    // Press and release fall in different frames, so the game sees the key held for one frame. The
    // 40 frames after it let the carousel reach the next card, and a read before that could still
    // give the old selection.
    void Key(::Key key) {
        Input::QueueKeyDown(key);
        h.Step();
        Input::QueueKeyUp(key);
        h.Step(40);
    }
    static std::string Selected() { return UIPurchase::Instance->selectedId; }
    static std::string Action() { return UIPurchase::Instance->actionLabel->text; }
    // A missing card gives a text that no test expects, so the comparison fails with a readable
    // message instead of a crash.
    static std::string CardLabel(std::string_view id) {
        GameObject* card = UIPurchase::Instance->GetGameObject().FindInChildren(id);
        return card ? card->FindInChildren("price")->GetComponent<Text>()->text : "(no card)";
    }
    int WornPicture() const { return Player::Instance->sprite->picture; }
    // Looks the picture up by the character's id, so tests compare what is worn without knowing
    // picture numbers.
    int PictureOf(std::string_view id) const { return h.engine->GetPictures().Find(CharacterArt::PictureName(id)); }

    GameHarness h;
};
} // namespace

TEST_F(CharacterShopTest, TheShopOpensOnTheWornCharacterAndShowsEveryOneWithItsPrice) {
    OpenShop();
    EXPECT_EQ(Selected(), "Weapon1");
    EXPECT_EQ(Action(), "IN USE");
    const ScrollRectSnap& carousel = *UIPurchase::Instance->carousel;
    ASSERT_GE(carousel.items.size(), 9u) << "at least eight characters besides the plain box";
    // The cards stand in number order from Weapon1, which the key tests rely on when they count
    // steps.
    for (std::size_t i = 0; i < carousel.items.size(); ++i)
        EXPECT_EQ(carousel.items[i]->name, "Weapon" + std::to_string(i + 1));
    EXPECT_EQ(CardLabel("Weapon1"), "IN USE");
    EXPECT_EQ(CardLabel("Weapon2"), "60");
    EXPECT_NEAR(carousel.items[0]->transform.LocalScale().x, carousel.selectedSize, 0.01f) << "big in the middle";
}

TEST_F(CharacterShopTest, BuyingPutsTheCharacterOnTheBoxAndItStaysOnInTheNextProcess) {
    OpenShop();
    SetBalance(100);
    Key(Key::Right);
    EXPECT_EQ(Selected(), "Weapon2");
    EXPECT_EQ(Action(), "60");
    ASSERT_TRUE(h.Tap("SelectCharacter"));
    // 100 coins less the price of 60. The purchase also puts the character on, so no second tap is
    // needed for that.
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(StoreManager::IsPurchased("Weapon2"));
    EXPECT_EQ(Action(), "IN USE");
    EXPECT_EQ(CardLabel("Weapon1"), "OWNED");
    EXPECT_EQ(WornPicture(), PictureOf("Weapon2"));
    // Tapping again does not sell it twice.
    ASSERT_TRUE(h.Tap("SelectCharacter"));
    EXPECT_EQ(Coins(), 40);

    // A new process starts from stored data only, so the worn character has to come back from the
    // wallet and Prefs.
    h.NewProcess();
    h.Step(2);
    EXPECT_EQ(Prefs::GetString(PurchaseManager::CHARACTER_KEY), "Weapon2");
    EXPECT_EQ(WornPicture(), PictureOf("Weapon2"));
    GameObject* logo = h.Find("logoCharacter");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetComponent<Image>()->picture, PictureOf("Weapon2")) << "the home logo wears it too";
}

TEST_F(CharacterShopTest, ShortOfCoinsTheShopShakesAndChangesNothing) {
    OpenShop();
    // One coin short of the price of 80.
    SetBalance(79);
    ASSERT_TRUE(h.Tap("Weapon3"));
    h.Step(40);
    EXPECT_EQ(Selected(), "Weapon3") << "a tapped card comes to the middle";
    EXPECT_EQ(Action(), "80");
    ASSERT_TRUE(h.Tap("SelectCharacter"));
    EXPECT_EQ(Coins(), 79);
    EXPECT_FALSE(StoreManager::IsPurchased("Weapon3"));
    EXPECT_EQ(PurchaseManager::CurrentCharacter(), "Weapon1");
    EXPECT_EQ(UIPurchase::Instance->notEnoughVCAnim->LastTrigger(), "triggerToNotEnoughCoin");
    // With sound switched off nothing plays, and that is accepted as well.
    EXPECT_TRUE(SoundManager::Instance->notEnoughVC->IsPlaying() || !SoundManager::isSound);
}

TEST_F(CharacterShopTest, AnOwnedCharacterIsPutOnWithUseAndTheKeysStopAtTheEnds) {
    // Given before the shop opens, so the card shows it as owned from the start.
    StoreManager::GiveProduct("Weapon4", 1);
    OpenShop();
    Key(Key::Left);
    EXPECT_EQ(Selected(), "Weapon1") << "nothing left of the first";
    for (int i = 0; i < 3; ++i)
        Key(Key::Right);
    EXPECT_EQ(Selected(), "Weapon4");
    EXPECT_EQ(CardLabel("Weapon4"), "OWNED");
    EXPECT_EQ(Action(), "USE");
    const int coins = Coins();
    ASSERT_TRUE(h.Tap("SelectCharacter"));
    EXPECT_EQ(Action(), "IN USE");
    EXPECT_EQ(Coins(), coins) << "putting on an owned one is free";
    EXPECT_EQ(WornPicture(), PictureOf("Weapon4"));
    // Six steps lead from the fourth card to the tenth. The other six must change nothing, neither
    // running past the end nor wrapping round to the first.
    for (int i = 0; i < 12; ++i)
        Key(Key::Right);
    EXPECT_EQ(Selected(), "Weapon10");
}

// On desktop a held arrow key also holds a finger down at a quarter of the width, mid height.
TEST_F(CharacterShopTest, AnArrowKeysFingerPressesNoCardSoOneKeyIsOneStep) {
    OpenShop();
    Key(Key::Right);
    ASSERT_EQ(Selected(), "Weapon2");
    // Key and finger go down together and stay down for ten frames, as a held arrow key does. If
    // the finger also pressed a card, the carousel could move twice.
    Input::QueueKeyDown(Key::Left);
    h.Press(0.25f, 0.5f);
    h.Step(10);
    Input::QueueKeyUp(Key::Left);
    h.Release(0.25f, 0.5f);
    h.Step(40);
    EXPECT_EQ(Selected(), "Weapon1");
    // This direction is the one that can show a double step: a second move would end on Weapon3,
    // while to the left the first card stops it anyway.
    Input::QueueKeyDown(Key::Right);
    h.Press(0.75f, 0.5f);
    h.Step(10);
    Input::QueueKeyUp(Key::Right);
    h.Release(0.75f, 0.5f);
    h.Step(40);
    EXPECT_EQ(Selected(), "Weapon2");
}

TEST_F(CharacterShopTest, TheBackKeyClosesTheShop) {
    OpenShop();
    h.Back();
    h.Step(5);
    EXPECT_FALSE(h.IsActive("UIPurchase"));
    EXPECT_TRUE(h.IsActive("UIHome"));
}

TEST_F(CharacterShopTest, TheCatalogueHandsOutCharactersOnlyAndNothingOnceAllAreOwned) {
    h.Step(2);
    PurchaseManager& catalogue = *PurchaseManager::Instance;
    // Enough for all nine at their shop prices.
    SetBalance(1500);
    // Ten characters less the plain box leave nine to win. Eight are drawn here, so one is still
    // available after the loop, and the draw below takes it.
    for (int i = 0; i < 8; ++i) {
        // Each draw must give a character not yet owned. A repeat would leave one over at the end,
        // and the catalogue would still report one as available.
        ItemInfo* won = catalogue.UnlockRandomCharacter(PlayfieldContent::CHARACTER_PATH, "unused");
        ASSERT_NE(won, nullptr);
        EXPECT_TRUE(catalogue.IsCharacter(won->GetGameObject().name)) << won->GetGameObject().name;
        EXPECT_TRUE(StoreManager::IsPurchased(won->GetGameObject().name));
    }
    EXPECT_TRUE(catalogue.IsCharacterAvailable());
    ASSERT_NE(catalogue.UnlockRandomCharacter(PlayfieldContent::CHARACTER_PATH, "unused"), nullptr);
    // Every character owned: the power levels (level 0 costs nothing and is never bought) do not count.
    EXPECT_FALSE(StoreManager::IsPurchased("BulletPower0"));
    EXPECT_FALSE(catalogue.IsCharacterAvailable());
    // Taken after the last draw, so the check below covers only the two refused ones.
    const int coins = Coins();
    EXPECT_EQ(catalogue.UnlockRandomCharacter(PlayfieldContent::CHARACTER_PATH, "unused"), nullptr);
    EXPECT_EQ(catalogue.UnlockRandomCharacter(PlayfieldContent::CHARACTER_PATH, "unused", 10), nullptr);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(StoreManager::IsPurchased("BulletPower1"));
}
