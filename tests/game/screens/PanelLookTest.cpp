// How the panels present themselves on the real scene: hints that leave with the run, the pause card's own way home
// and its switches, the state words of the settings rows, and the dialog's buttons placed and coloured by what they do.

#include <gtest/gtest.h>

#include "content/art/UiArt.h"
#include "content/ui/Widgets.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/playfield/Player.h"
#include "game/screens/PopUp.h"
#include "game/screens/UI.h"
#include "tests/support/GameHarness.h"

namespace {
// Drives the running scene by object name: each test taps buttons, steps time and reads positions,
// pictures and words off the objects it finds. The fixture's own harness gives each test a scene,
// and the small helpers turn an object into the word or picture it shows. Waits matter throughout,
// because panels slide and pop over several frames and a check made too early reads a value on its
// way. Expected pictures are looked up through the same engine that drew the actual ones, so both
// sides are comparable numbers.
class PanelLookTest : public ::testing::Test {
protected:
    void SetUp() override { game.Step(); }
    // The false flag widens the search to inactive objects, which lets a test hold a dialog button
    // before its dialog has opened.
    GameObject* Any(std::string_view name) const { return game.engine->Find(name, false); }
    std::string TextOf(GameObject* row) const {
        GameObject* state = row ? row->FindInChildren("state") : nullptr;
        const Text* text = state ? state->GetComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    int PictureOf(std::string_view picture) const { return Widgets::PictureOf(*game.engine, picture); }
    // There is no null check here: the object must exist and carry an Image.
    int PictureOn(GameObject* object) const { return object->GetComponent<Image>()->picture; }

    GameHarness game;
};
} // namespace

TEST_F(PanelLookTest, HintsCutShortByADeathSlideOutBeforeTheGamePlayPanelGoes) {
    game.StopSpawning();
    ASSERT_TRUE(game.Tap("playButton"));
    ASSERT_TRUE(game.StepUntil([] { return GlobalData::isInGamePlay.Get(); }, 60));
    game.StepSeconds(1.0f);
    GameObject* left = Any("left");
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(left->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(left->transform.LocalPosition().x, 0) << "the hints are in";

    Player::Instance->DestroyPlayer();
    // Long enough for the hints to finish sliding, yet short enough that the panel is still
    // active. A longer wait could miss the moment this test is about.
    game.StepSeconds(0.3f);
    ASSERT_TRUE(game.IsActive("UIGamePlay")) << "the panel lingers for the game-over wait";
    EXPECT_FLOAT_EQ(left->transform.LocalPosition().x, -400);
    EXPECT_FLOAT_EQ(Any("right")->transform.LocalPosition().x, 400);
    EXPECT_FALSE(game.IsActive("tutorial"));
}

TEST_F(PanelLookTest, HomeOnThePauseCardLeavesTheRunForTheMenuWithTheClockRunning) {
    game.StopSpawning();
    ASSERT_TRUE(game.StartRun());
    ASSERT_TRUE(game.Tap("Pause"));
    ASSERT_TRUE(GlobalData::isInPause);
    ASSERT_EQ(Time::timeScale, 0.0f);
    // The card pops in on real time although the run's clock stands still.
    game.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Any("UIPause")->FindInChildren("card")->transform.LocalScale().x, 1.0f);

    ASSERT_TRUE(game.Tap("Home"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(GlobalData::isInPause);
    EXPECT_FALSE(GlobalData::isInGamePlay);
    // Taken after the tap and before the reload. The wait below needs an instance that is both
    // present and different, since the old one still answers at first.
    Ref<UI> before = UI::Instance;
    ASSERT_TRUE(game.StepUntil([&] { return UI::Instance && UI::Instance != before; }, 120)) << "the scene reloads";
    game.StepSeconds(1.0f);
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_FALSE(game.IsActive("UIPause"));
    EXPECT_FALSE(GlobalData::isInGamePlay);
    EXPECT_EQ(game.Counter("deaths"), 0) << "leaving a run is not dying in it";
}

TEST_F(PanelLookTest, SwitchRowsSayOnOrOffAndFollowTheSwitchWhereverItIsFlipped) {
    // Expectations are built from the starting state, so the test holds whether sound begins on or
    // off.
    const bool soundWas = SoundManager::isSound;
    ASSERT_TRUE(game.Tap("settingsButton"));
    game.StepSeconds(0.5f);
    EXPECT_EQ(TextOf(game.Find("Sound")), soundWas ? "ON" : "OFF");
    EXPECT_EQ(TextOf(game.Find("Music")), SoundManager::isMusic ? "ON" : "OFF");
    ASSERT_TRUE(game.Tap("Sound"));
    EXPECT_EQ(SoundManager::isSound, !soundWas);
    EXPECT_EQ(TextOf(game.Find("Sound")), soundWas ? "OFF" : "ON");

    // Flipped back from the pause card, the card's own row and icon show it at once.
    ASSERT_TRUE(game.Tap("Close"));
    // Lets the settings panel finish closing before the run starts from the menu.
    game.StepSeconds(0.5f);
    game.StopSpawning();
    ASSERT_TRUE(game.StartRun());
    ASSERT_TRUE(game.Tap("Pause"));
    // Searched inside the card because the settings row goes by the same name.
    GameObject* pauseSound = game.Find("UIPause")->FindInChildren("Sound");
    ASSERT_NE(pauseSound, nullptr);
    EXPECT_EQ(TextOf(pauseSound), soundWas ? "OFF" : "ON");
    ASSERT_TRUE(game.Tap("Sound"));
    EXPECT_EQ(SoundManager::isSound, soundWas);
    EXPECT_EQ(TextOf(pauseSound), soundWas ? "ON" : "OFF");
    // Two flips bring the switch back to its start: with sound on at first, the row went ON, OFF,
    // ON, and the icon must be SOUND_ON again.
    EXPECT_EQ(PictureOn(pauseSound->FindInChildren("icon")), PictureOf(soundWas ? UiArt::SOUND_ON : UiArt::SOUND_OFF));
}

TEST_F(PanelLookTest, TheAnswerThatQuitsIsTheWarningColourAndALoneButtonSitsInTheMiddle) {
    ASSERT_TRUE(PopUp::Instance);
    GameObject* submit = Any("submit");
    GameObject* cancel = Any("cancel");
    const float pairX = submit->transform.LocalPosition().x;
    // If the button stood at 0 in a pair, its own place and the middle would be the same, and the
    // position checks below would prove nothing.
    ASSERT_NE(pairX, 0.0f);

    Navigation::Instance->OpenExitConfirmation();
    game.StepSeconds(0.5f);
    EXPECT_EQ(PictureOn(submit), PictureOf(UiArt::CORAL_PILL)) << "YES quits";
    EXPECT_EQ(PictureOn(cancel), PictureOf(UiArt::GREEN_PILL)) << "NO keeps the player";
    PopUp::Instance->Cancel();
    game.StepSeconds(0.5f);

    // The empty submit label selects the one-button form, so the submit callback may be null.
    PopUp::Instance->Open("ONE BUTTON", PopUp::Instance->warningImage, "", "OK", false, nullptr, [](bool) {});
    game.StepSeconds(0.5f);
    EXPECT_FALSE(submit->ActiveSelf());
    EXPECT_FLOAT_EQ(cancel->transform.LocalPosition().x, 0);
    EXPECT_EQ(PictureOn(cancel), PictureOf(UiArt::BLUE_PILL));
    PopUp::Instance->Cancel();
    // The close has to play out before the next opening, or the two animations would overlap.
    game.StepSeconds(0.5f);

    // A pair again goes back to its two places.
    PopUp::Instance->Open(
        "TWO", PopUp::Instance->rateImage, "YES", "NO", false, [](bool) {}, [](bool) {});
    game.StepSeconds(0.5f);
    // Compared with the place read before the first opening, so a shift left behind by the
    // one-button form would show here.
    EXPECT_FLOAT_EQ(submit->transform.LocalPosition().x, pairX);
    EXPECT_EQ(PictureOn(submit), PictureOf(UiArt::GREEN_PILL));
    EXPECT_EQ(PictureOn(cancel), PictureOf(UiArt::BLUE_PILL));
}
