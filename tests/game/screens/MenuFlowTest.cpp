// The panel controller and the home screen on the real scene: the slide-out and the hints at a run
// start, the way back at game over, replay without either, and the home screen's own controls.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/Player.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIPurchase.h"
#include "tests/support/GameHarness.h"

namespace {
// Moves the real scene between home, run, game over, shop and replay, and checks which panels are
// active, where their sliding parts rest and what the sound sources have played. Most runs begin
// with a tap on playButton and frames stepped until isInGamePlay turns true; deaths are forced on
// the player. The static Instance pointers change as panels are hidden, destroyed or reloaded, so
// tests read them again after such steps, and hold a Ref where they want to see the old object go.
class MenuFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use both
        // instances without checking them first.
        ASSERT_TRUE(UI::Instance);
        ASSERT_TRUE(UIHome::Instance);
    }
    // Passing false also finds inactive objects, which the tests need to read a button's position
    // while the home screen is hidden. An unknown name gives no object, so callers must use names
    // that exist in the scene.
    GameObject* Any(std::string_view name) const { return game.engine->Find(name, false); }
    // ActiveInHierarchy also looks at the parents, so hints that are switched on inside a hidden
    // gameplay panel count as not shown.
    bool TutorialShown() const { return UI::Instance->tutorial && UI::Instance->tutorial->ActiveInHierarchy(); }
    void Die() {
        ASSERT_TRUE(Player::Instance);
        Player::Instance->DestroyPlayer();
        game.Step();
    }
    // Steps until the run has begun, recording whether the hints showed on the way.
    bool StartsAndShowsHints(int frames) {
        bool hintsSeen = false;
        // All the frames are stepped even after the run has begun, and one frame with hints is
        // enough for true. Whether the run started is for the caller to check.
        for (int i = 0; i < frames; ++i) {
            game.Step();
            hintsSeen = hintsSeen || TutorialShown();
        }
        return hintsSeen;
    }
    // No falling objects, so a run lasts as long as the test needs it.
    void KeepFieldEmpty() {
        ASSERT_TRUE(EnemyManager::Instance);
        EnemyManager::Instance->SetEnabled(false);
    }
    // The position is local to the parent, so it tells how far a part has slid within its own
    // panel.
    float X(std::string_view name) const { return Any(name)->transform.LocalPosition().x; }

    GameHarness game;
};
} // namespace

TEST_F(MenuFlowTest, ARunFromTheHomeMenuSlidesItOutThenShowsTheHintsForAboutFiveSeconds) {
    KeepFieldEmpty();
    ASSERT_TRUE(game.Tap("playButton"));
    // Still sliding: the home screen is up and the run has not begun.
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_FALSE(GlobalData::isInGamePlay);
    EXPECT_FALSE(TutorialShown());

    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 40));
    EXPECT_FALSE(game.IsActive("UIHome"));
    EXPECT_FALSE(UIHome::Instance) << "an inactive home screen is not registered";
    EXPECT_TRUE(TutorialShown());
    EXPECT_TRUE(game.IsActive("UIGamePlay"));
    // The slide-out parks the two buttons on opposite sides and the logo above. These are the
    // places they wait in until a game over brings them back to 0.
    EXPECT_FLOAT_EQ(X("playButton"), -400);
    EXPECT_FLOAT_EQ(X("powerUpButton"), 400);
    EXPECT_FLOAT_EQ(Any("logoParent")->transform.LocalPosition().y, 350);
    // The fade aims at -0.1; the slide-out leaves exactly 0.
    game.Step(2);
    EXPECT_EQ(Any("playButtonImage")->GetComponent<Image>()->color.a, 0.0f);

    game.StepSeconds(5.0f);
    EXPECT_TRUE(TutorialShown());
    // Together with the check before it, this puts the end of the hints between about 5.0 and 5.5
    // seconds after the run starts.
    game.StepSeconds(0.5f);
    EXPECT_FALSE(TutorialShown());
}

TEST_F(MenuFlowTest, GameOverBringsTheHomeBackAtOnceAndSlidesItsButtonsInASecondLater) {
    game.Tap("playButton");
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 40));
    Die();
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_TRUE(UIHome::Instance);
    EXPECT_FLOAT_EQ(X("playButton"), -400) << "the buttons wait where the slide-out left them";
    // Stops just short of the full second the gameplay panel stays. The further 0.7 seconds make
    // about 1.6 in all, enough for the panel to go and the slide-in to finish.
    game.StepSeconds(0.9f);
    EXPECT_TRUE(game.IsActive("UIGamePlay")) << "the gameplay panel stays for a second";
    game.StepSeconds(0.7f);
    EXPECT_FALSE(game.IsActive("UIGamePlay"));
    EXPECT_FLOAT_EQ(X("playButton"), 0);
    EXPECT_FLOAT_EQ(Any("logoParent")->transform.LocalPosition().y, 0);
    // The button image rests at an alpha of 0.3 rather than 1, so coming back fully opaque would
    // fail too.
    EXPECT_NEAR(Any("playButtonImage")->GetComponent<Image>()->color.a, 0.3f, 1e-4f);
    EXPECT_TRUE(game.IsActive("cropSharing"));
    EXPECT_FALSE(TutorialShown()) << "hints cut short by the death go with the gameplay panel";
}

TEST_F(MenuFlowTest, PlayingAgainFromTheMenuAfterAGameOverShowsTheHintsAgain) {
    game.Tap("playButton");
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 40));
    Die();
    // The same 1.6 seconds as in the test above, so the menu has settled before play is tapped.
    game.StepSeconds(1.6f);
    ASSERT_FALSE(TutorialShown());

    ASSERT_TRUE(game.Tap("playButton"));
    EXPECT_TRUE(StartsAndShowsHints(40));
    EXPECT_TRUE(GlobalData::isInGamePlay);
    // Fails only when both are active together; either one alone is accepted.
    EXPECT_FALSE(game.IsActive("cropSharing") && game.IsActive("UIHome"));
}

TEST_F(MenuFlowTest, AReplayedRunStartsWithoutTheHintsOrTheHomeMenuAnimation) {
    game.Tap("playButton");
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 40));
    Die();
    game.StepSeconds(1.6f);

    GameManager::Instance->DoReplay();
    // Taken after DoReplay and still the old UI, because the reload only happens in the next step.
    // The Ref turns false once that object is destroyed, which is how the reload is noticed.
    Ref<UI> before = UI::Instance;
    game.Step();
    ASSERT_FALSE(before) << "the scene was reloaded";
    // The new scene's first frame resets and starts the run at once.
    game.Step();
    EXPECT_TRUE(GlobalData::isInGamePlay);
    EXPECT_FALSE(game.IsActive("UIHome"));
    EXPECT_FALSE(StartsAndShowsHints(60));
    EXPECT_TRUE(game.IsActive("UIGamePlay"));
}

TEST_F(MenuFlowTest, TheSettingsToggleSwapsTheRowsOneSwapAtATime) {
    ASSERT_TRUE(game.Tap("ToggleSettingsButton"));
    EXPECT_TRUE(UIHome::Instance->isTogglingSettingsButton);
    // A second tap mid-swap is ignored (the main row's toggle is still on screen).
    ASSERT_TRUE(game.Tap("ToggleSettingsButton"));
    game.StepSeconds(0.6f);
    EXPECT_FALSE(UIHome::Instance->isTogglingSettingsButton);
    game.StepSeconds(0.4f);
    // The main row leaves to 600 while the settings row comes in to 0. Swapping back sends the
    // settings row to -600, so each row has its own side.
    EXPECT_FALSE(game.IsActive("buttons"));
    EXPECT_TRUE(game.IsActive("settingsMoreButton"));
    EXPECT_FLOAT_EQ(X("settingsMoreButton"), 0);
    EXPECT_FLOAT_EQ(X("buttons"), 600);

    ASSERT_TRUE(game.Tap("ToggleSettingsButton"));
    game.StepSeconds(1.0f);
    EXPECT_TRUE(game.IsActive("buttons"));
    EXPECT_FALSE(game.IsActive("settingsMoreButton"));
    EXPECT_FLOAT_EQ(X("buttons"), 0);
    EXPECT_FLOAT_EQ(X("settingsMoreButton"), -600);
}

TEST_F(MenuFlowTest, ASwapCutShortByARunStartIsSettledSoTheToggleStillWorksAfterwards) {
    game.Tap("ToggleSettingsButton");
    // Tapped with no step in between, so the run start catches the row swap unfinished.
    game.Tap("playButton");
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 40));
    Die();
    game.StepSeconds(1.6f);
    ASSERT_TRUE(UIHome::Instance);
    // A flag left true would make the toggle ignore every later tap, as it does during a swap. The
    // interrupted swap must therefore count as done, with the settings row in place.
    EXPECT_FALSE(UIHome::Instance->isTogglingSettingsButton);
    EXPECT_TRUE(game.IsActive("settingsMoreButton"));
    EXPECT_FLOAT_EQ(X("settingsMoreButton"), 0);
    ASSERT_TRUE(game.Tap("ToggleSettingsButton"));
    game.StepSeconds(0.8f);
    EXPECT_TRUE(game.IsActive("buttons"));
}

TEST_F(MenuFlowTest, TheCoinShopBadgeShowsFromOneHundredCoins) {
    struct Case {
        int coins;
        bool badge;
    };
    for (Case c : {Case{0, false}, Case{99, false}, Case{100, true}, Case{250, true}}) {
        // GiveProduct adds to the balance, so the amount is the target less what is already there:
        // going from 99 to 100 gives 1, and from 100 to 250 gives 150.
        StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY,
                                  c.coins - StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY));
        UIHome::Instance->CheckToShowAlert();
        EXPECT_EQ(UIHome::Instance->purchaseAlert->ActiveSelf(), c.badge) << c.coins << " coins";
    }
}

TEST_F(MenuFlowTest, TheCoinShopOpensInPlaceOfTheHomeAndItsBackMakesAFreshHome) {
    // Held as a Ref so that destroying the panel can be told from merely hiding it.
    Ref<GameObject> firstHome = UI::Instance->currentActivePanel;
    ASSERT_TRUE(game.Tap("inapButton"));
    EXPECT_FALSE(firstHome) << "the panel that was current is destroyed, not hidden";
    EXPECT_TRUE(game.IsActive("UIPurchase"));
    // The UI and the navigation each keep their own current panel, and the two must agree.
    EXPECT_EQ(Navigation::Instance->currentActivePanel.Get(), UI::Instance->currentActivePanel.Get());

    game.Back();
    game.Step(2);
    EXPECT_FALSE(game.IsActive("UIPurchase"));
    ASSERT_TRUE(game.IsActive("UIHome"));
    // Counts home and shop panels together, each match adding one. A shop left behind, or a second
    // home, would make it 2 even if the screen looked right.
    int panels = 0;
    for (Transform* child : UI::Instance->canvas->transform.Children())
        panels += child->GetGameObject().name == "UIHome" || child->GetGameObject().name == "UIPurchase";
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(UIHome::Instance);
}

TEST_F(MenuFlowTest, AfterTwoShopsOpenedInOneFrameTheRemainingShopsBackButtonStillLeadsHome) {
    // With no step between the calls, the second shop replaces the first before a frame has
    // passed. The tap on Back below must then reach the shop that remains.
    UI::Instance->ActivePanel(UI::Instance->purchasePageTemplate);
    UI::Instance->ActivePanel(UI::Instance->purchasePageTemplate);
    game.Step(2);
    ASSERT_TRUE(game.IsActive("UIPurchase"));
    ASSERT_TRUE(game.Tap("Back"));
    EXPECT_FALSE(game.IsActive("UIPurchase"));
    EXPECT_TRUE(game.IsActive("UIHome"));
}

TEST_F(MenuFlowTest, NotEnoughCoinsTwiceInARowRestartsTheShakeAndTheCardStillEndsInItsPlace) {
    ASSERT_TRUE(game.Tap("inapButton"));
    ASSERT_TRUE(UIPurchase::Instance);
    GameObject* card = game.Find("balance");
    ASSERT_TRUE(card);
    const Vector3 rest = card->transform.LocalPosition();
    Ref<AudioSource> sound = SoundManager::Instance->notEnoughVC;
    // Remembered as a starting point, so the check does not depend on the sound never having
    // played before.
    const int sounds = sound->PlayCount();

    UIPurchase::NotEnoughVC();
    game.Step(2);
    ASSERT_NE(card->transform.LocalPosition().x, rest.x) << "the card is mid-swing";
    // Called while the card is off its place. A shake that took the current position as its rest
    // would leave the card shifted for good.
    UIPurchase::NotEnoughVC();
    game.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(card->transform.LocalPosition().x, rest.x);
    EXPECT_EQ(sound->PlayCount(), sounds + 2);
}

TEST_F(MenuFlowTest, ButtonsClickOnlyWithSoundOnAndTheSoundSwitchClicksOnlyWhenSwitchingOn) {
    Ref<AudioSource> click = SoundManager::Instance->button;
    ASSERT_TRUE(click);
    ASSERT_TRUE(SoundManager::isSound);
    auto clicks = [&] { return click->PlayCount(); };

    game.Tap("settingsButton");
    game.StepSeconds(0.3f);
    // Read after settingsButton was tapped, so that button's own click is not counted below.
    int before = clicks();
    ASSERT_TRUE(game.Tap("Sound"));
    EXPECT_FALSE(SoundManager::isSound);
    EXPECT_EQ(clicks(), before) << "switching sound off is silent";

    // Two taps put the music back as it was and cover both directions of the switch.
    game.Tap("Music");
    game.Tap("Music");
    EXPECT_EQ(clicks(), before) << "switching music never clicks";

    ASSERT_TRUE(game.Tap("Close"));
    game.StepSeconds(0.3f);
    // The order matters: settingsButton comes last because it reopens the panel that holds the
    // Sound switch tapped next.
    for (const char* button : {"Rate", "settingsButton"})
        game.Tap(button);
    EXPECT_EQ(clicks(), before) << "with sound off no button clicks";

    game.StepSeconds(0.3f);
    ASSERT_TRUE(game.Tap("Sound"));
    EXPECT_TRUE(SoundManager::isSound);
    EXPECT_EQ(clicks(), before + 1) << "switching sound on clicks";
}
