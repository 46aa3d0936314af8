// The back key in every state, the application going away, and scene loads behind the overlay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/powerups/UIPowerUp.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/services/CropSharing.h"
#include "tests/support/GameHarness.h"

namespace {
// Every test gets a new fixture object and with it its own harness, so a test may leave a dialog
// open, a run paused or a quit requested without tidying up.
class NavigationTest : public ::testing::Test {
protected:
    // One frame runs before the checks. If either singleton is missing, the fatal assert here
    // keeps the test body from running, so the bodies and helpers can dereference both without
    // checking.
    void SetUp() override {
        game.Step();
        ASSERT_TRUE(Navigation::Instance);
        ASSERT_TRUE(PopUp::Instance);
    }
    // The press is followed by at least one frame, so the checks after it read the state once the
    // game has had a frame to answer.
    void PressBack(int frames = 1) {
        game.Back();
        game.Step(frames);
    }
    // A failed assert in a helper returns from the helper alone: the test is marked as failed, but
    // its body carries on after this call.
    void StartRun() {
        ASSERT_TRUE(game.Tap("playButton"));
        ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 40));
    }
    PopUp& Dialog() const { return *PopUp::Instance; }
    // Both halves are needed. An active canvas alone would also match some other question, and the
    // text alone says nothing about whether the dialog is on screen.
    bool ExitQuestionShown() const {
        return Dialog().canvas->ActiveSelf() && Dialog().details->text == Messages::are_you_sure_you_want_to_exit;
    }

    GameHarness game;
};
} // namespace

TEST_F(NavigationTest, BackOnTheHomeAsksWhetherToQuitAndNoLeavesEverythingAsItWas) {
    PressBack();
    ASSERT_TRUE(ExitQuestionShown());
    EXPECT_EQ(Dialog().submitTextValue->text, "YES");
    EXPECT_EQ(Dialog().cancelTextValue->text, "NO");
    // The dialog does not count as open in its first moments, so half a second passes before a
    // button is tapped.
    game.StepSeconds(0.5f);

    ASSERT_TRUE(game.Tap("cancel"));
    // Closing takes time as well; the canvas is checked after 0.6 s, not straight after the tap.
    game.StepSeconds(0.6f);
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_FALSE(Dialog().canvas->ActiveSelf());
    EXPECT_FALSE(game.engine->quitRequested);
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_FALSE(GlobalData::isInGamePlay || GlobalData::isGameOver || GlobalData::isInPause);
    EXPECT_TRUE(game.Tap("playButton")) << "the home screen still answers";
}

TEST_F(NavigationTest, YesOnTheExitQuestionQuitsAfterTheDialogCloses) {
    PressBack();
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Tap("submit"));
    // Checked before any further time passes: the tap alone must not request the quit, which
    // belongs to the end of the closing.
    EXPECT_FALSE(game.engine->quitRequested);
    game.StepSeconds(0.6f);
    EXPECT_TRUE(game.engine->quitRequested);
}

TEST_F(NavigationTest, BackWithNoPanelAndNoRunOpensTheExitQuestionDirectly) {
    // An empty reference leaves no current panel, which takes the back key past the panel's own
    // answer.
    UI::Instance->ActivePanel({});
    game.Step();
    ASSERT_FALSE(Navigation::Instance->currentActivePanel);
    PressBack();
    EXPECT_TRUE(ExitQuestionShown());
}

TEST_F(NavigationTest, BackWithADialogOpenClosesItAndRunsNeitherCallback) {
    std::vector<std::string> calls;
    // Each callback records its name, so a single stray call leaves the list non-empty and shows
    // which one ran.
    Dialog().Open(
        "QUESTION", Dialog().warningImage, "YES", "NO", false, [&](bool) { calls.push_back("submit"); },
        [&](bool) { calls.push_back("cancel"); });
    game.StepSeconds(0.5f);
    ASSERT_TRUE(Dialog().IsOpen());
    PressBack();
    game.StepSeconds(0.6f);
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_TRUE(calls.empty());
    // The press that closes a dialog is used up by it and must not also reach the home screen,
    // which would put up the exit question.
    EXPECT_FALSE(ExitQuestionShown());
}

TEST_F(NavigationTest, ABackPressInTheDialogsFirstFifthOfASecondFallsThroughAndAsksAgain) {
    std::vector<std::string> calls;
    Dialog().Open(
        "QUESTION", Dialog().warningImage, "YES", "NO", false, [&](bool) { calls.push_back("submit"); }, nullptr);
    // Three frames leave the dialog visible but still opening, as the next assert confirms; that
    // is the window this test needs.
    game.Step(3);
    ASSERT_FALSE(Dialog().IsOpen());
    PressBack();
    // The home screen's back replaced texts and callbacks with the exit question's.
    EXPECT_TRUE(ExitQuestionShown());
    game.StepSeconds(0.5f);
    // The tap answers the question now on screen. It must quit the game, while the callback passed
    // to the first Open stays uncalled.
    ASSERT_TRUE(game.Tap("submit"));
    game.StepSeconds(0.6f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(game.engine->quitRequested);
}

TEST_F(NavigationTest, BackClosesTheSettingsPanelFirstAndOnlyThenAsksWhetherToQuit) {
    ASSERT_TRUE(game.Tap("settingsButton"));
    game.StepSeconds(0.3f);
    // The first press is spent on the settings panel. The 0.3 s after it lets the panel disappear
    // and would also reveal an exit question opened by the same press.
    PressBack();
    game.StepSeconds(0.3f);
    EXPECT_FALSE(game.IsActive("UISettings"));
    EXPECT_FALSE(ExitQuestionShown());
    PressBack();
    EXPECT_TRUE(ExitQuestionShown());
}

TEST_F(NavigationTest, WithThePowerUpPageOpenBackOnlyLeavesThePage) {
    ASSERT_TRUE(game.Tap("powerUpButton"));
    game.StepSeconds(0.3f);
    // The static flag and the page object are checked separately, before and after the press,
    // because one could change without the other.
    ASSERT_TRUE(UIPowerUp::isPageOpen);
    ASSERT_TRUE(game.IsActive("powerUp"));
    PressBack();
    EXPECT_FALSE(UIPowerUp::isPageOpen);
    EXPECT_FALSE(game.IsActive("powerUp"));
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_FALSE(Dialog().canvas->ActiveSelf()) << "the exit question waits for the next press";
    PressBack();
    EXPECT_TRUE(ExitQuestionShown());
}

TEST_F(NavigationTest, AnInactivePanelGetsNoBack) {
    ASSERT_TRUE(Navigation::Instance->currentActivePanel);
    GameObject& home = *Navigation::Instance->currentActivePanel;
    ASSERT_TRUE(home.GetComponent<UIHome>()) << "the home panel is the one that answers back here";
    // The object is switched off directly, so Navigation still holds it as the current panel. This
    // is the case of a panel that is set but inactive, unlike the test with no panel, where the
    // exit question does open.
    home.SetActive(false);
    PressBack();
    game.StepSeconds(0.3f);
    EXPECT_FALSE(Dialog().canvas->ActiveSelf()) << "neither the panel nor the exit question answered";
    EXPECT_FALSE(game.engine->quitRequested);
    home.SetActive(true);
    PressBack();
    EXPECT_TRUE(ExitQuestionShown()) << "the same panel, active again, answers";
}

TEST_F(NavigationTest, WithTheShareCardOpenBackOnlyClosesTheCard) {
    StartRun();
    GameManager::Instance->DoGameOver();
    // The card appears some time after the game over, so the test waits 1.6 s and then asserts
    // that it is there before going on.
    game.StepSeconds(1.6f);
    ASSERT_TRUE(game.IsActive("cropSharing"));
    // A share started from the card.
    CropSharing::isShareOpened = true;
    PressBack();
    EXPECT_FALSE(CropSharing::isShareOpened);
    EXPECT_FALSE(Dialog().canvas->ActiveSelf()) << "the exit question waits for the next press";
    PressBack();
    EXPECT_TRUE(ExitQuestionShown());
}

TEST_F(NavigationTest, DuringARunBackPausesThenResumesThenPausesAgain) {
    StartRun();
    // Each press flips the state left by the one before. The third pass shows that pausing still
    // works after a resume.
    for (bool paused : {true, false, true}) {
        PressBack();
        EXPECT_EQ(GlobalData::isInPause, paused);
        EXPECT_EQ(Time::timeScale, paused ? 0.0f : 1.0f);
        EXPECT_EQ(game.IsActive("UIPause"), paused);
    }
    // The loop ends paused, so the Resume button is on screen. It must clear the same flag that
    // the back key toggles.
    ASSERT_TRUE(game.Tap("Resume"));
    EXPECT_FALSE(GlobalData::isInPause);
}

TEST_F(NavigationTest, SendingTheGameAwayDuringARunPausesItAndComingBackLeavesItPaused) {
    StartRun();
    game.AppPause(true);
    game.Step();
    EXPECT_TRUE(GlobalData::isInPause);
    game.AppPause(false);
    game.Step(5);
    // Five frames after the return the pause must still hold; resuming is left to the player.
    EXPECT_TRUE(GlobalData::isInPause);
    EXPECT_TRUE(game.IsActive("UIPause"));
}

TEST_F(NavigationTest, SendingTheGameAwayOnTheHomeScreenChangesNothing) {
    game.AppPause(true);
    game.Step();
    EXPECT_FALSE(GlobalData::isInPause);
    EXPECT_FALSE(game.IsActive("UIPause"));
}

TEST_F(NavigationTest, AnAnimatedLoadHidesTheReloadBehindTheOverlay) {
    Navigation& navigation = *Navigation::Instance;
    // The reference turns false once the old scene's manager is destroyed, which is how the test
    // detects the moment of the reload.
    Ref<GameManager> oldScene = GameManager::Instance;
    navigation.LoadScene(0, true);
    EXPECT_TRUE(navigation.isLoading);
    EXPECT_TRUE(navigation.canvas->ActiveSelf());
    float alphaAtLoad = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The alpha is sampled on each check, before the scene is tested. When the wait ends,
            // the variable holds the overlay's opacity at the first check that found the old scene
            // gone.
            alphaAtLoad = navigation.panel->color.a;
            return !oldScene;
        },
        60));
    EXPECT_GE(alphaAtLoad, 1.0f) << "fully opaque before the scene is replaced";
    EXPECT_EQ(Navigation::Instance.Get(), &navigation) << "the navigator outlives the reload";
    EXPECT_TRUE(game.IsActive("UIHome"));
    game.StepSeconds(0.5f);
    EXPECT_LE(navigation.panel->color.a, 0.0f) << "clear before the overlay is hidden";
    // The overlay is already clear here, but the load still counts as running. Its flag and canvas
    // go off together within the next 0.2 s.
    EXPECT_TRUE(navigation.isLoading);
    game.StepSeconds(0.2f);
    EXPECT_FALSE(navigation.canvas->ActiveSelf());
    EXPECT_FALSE(navigation.isLoading);
}

TEST_F(NavigationTest, TwoLoadRequestsInOneFrameMakeOneLoad) {
    Navigation& navigation = *Navigation::Instance;
    Ref<GameManager> oldScene = GameManager::Instance;
    // The plain request comes first and the animated one second, so an accepted second request
    // would show at once as an active overlay canvas.
    navigation.LoadScene(0, false);
    navigation.LoadScene(0, true);
    EXPECT_FALSE(navigation.canvas->ActiveSelf()) << "the animated request was dropped";
    game.Step();
    ASSERT_FALSE(oldScene);
    Ref<GameManager> newScene = GameManager::Instance;
    // Two seconds give a second load time to happen. It would destroy the manager that newScene
    // refers to and turn that reference false.
    game.StepSeconds(2);
    EXPECT_TRUE(newScene) << "no second load followed";
    EXPECT_FALSE(navigation.isLoading);
    EXPECT_FALSE(navigation.canvas->ActiveSelf());
}
