// The keyboard on the real scene: the tilt keys act only in a run in play, the focus moves through
// the home screen's buttons in reading order and stays inside an open dialog, Return or Space clicks
// the focused button (and plays on the home screen when nothing is focused), P pauses and resumes,
// and the pointer's hover marks the button under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/Platform.h"
#include "game/playfield/Player.h"
#include "game/screens/PopUp.h"
#include "tests/app/RunSkelmo.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

#include <nlohmann/json.hpp>

namespace {
// Queues key and pointer events into a full game, steps frames and checks what the focus, the tilt
// and the screens make of them. The focus is read as the name of the focused button, so most
// checks compare names. Tests that start from a clean focus clear it first, because arrows and Tab
// leave it on a button. The script test at the end does without the fixture: it runs the game as a
// process and judges it by its JSON report.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { game.Step(3); }

    // The key stays down for the given number of frames, then one more frame takes in the release.
    // With 0 frames both events are queued ahead of the same frame.
    void Press(Key key, int frames = 1) {
        Input::QueueKeyDown(key);
        game.Step(frames);
        Input::QueueKeyUp(key);
        game.Step();
    }
    std::string FocusedName() const {
        Button* button = UIFocus::Focused();
        // An empty name stands for no focus, which lets the tests compare with "" instead of
        // handling null.
        return button ? button->GetGameObject().name : "";
    }
    float PlatformAngle() const { return Platform::Instance->GetTransform().EulerAngles().z; }

    GameHarness game;
};
} // namespace

TEST_F(KeyboardTest, TiltKeysDoNothingOnTheMenusAndTiltOnlyInARunInPlay) {
    // Thirty frames is far longer than a normal press, enough for a tilt or a started run to show
    // if the menu let one through.
    auto hold = [&](Key key) {
        Input::QueueKeyDown(key);
        game.Step(30);
        Input::QueueKeyUp(key);
        game.Step();
    };
    hold(Key::A);
    hold(Key::D);
    EXPECT_EQ(FocusedName(), "") << "A and D are not focus keys";
    hold(Key::Left);
    hold(Key::Right);
    EXPECT_NE(FocusedName(), "") << "on a menu the arrows only move the focus";
    EXPECT_FALSE(GlobalData::isInGamePlay) << "no key pressed Play or anything else";
    EXPECT_TRUE(game.IsActive("UIHome"));
    EXPECT_FALSE(game.IsActive("UIPurchase"));
    EXPECT_FALSE(PopUp::Instance->IsOpen());

    // The arrows above left a button focused. Without clearing it, the later check that the run
    // has no focus would fail for the wrong reason.
    UIFocus::SetFocus(nullptr);
    ASSERT_TRUE(game.StartRun());
    game.StopSpawning();
    struct Case {
        Key key;
        // The expected direction of travel. Multiplying the change in x by it makes a correct move
        // positive: a move of -0.2 under Left gives -1 * -0.2 = 0.2.
        float sign;
    };
    for (const Case& c : {Case{Key::Left, -1}, Case{Key::A, -1}, Case{Key::Right, 1}, Case{Key::D, 1}}) {
        // Measured anew for each key, since the player starts each case from wherever the last one
        // left it.
        const float x = Player::Instance->GetTransform().Position().x;
        Input::QueueKeyDown(c.key);
        game.Step(12);
        EXPECT_GT(c.sign * (Player::Instance->GetTransform().Position().x - x), 0) << static_cast<int>(c.key);
        Input::QueueKeyUp(c.key);
        // A pause with no key held keeps one case's tilt from running on into the next.
        game.Step(30);
    }
    EXPECT_EQ(FocusedName(), "") << "in a run the keys tilt and never focus the pause button";

    // Paused, the same keys leave the platform level.
    Press(Key::P);
    ASSERT_TRUE(GlobalData::isInPause);
    Input::QueueKeyDown(Key::A);
    game.Step(20);
    EXPECT_EQ(Platform::Instance->playerMoveDirection, 0);
    // Released before the game resumes, so the held key cannot tilt the run afterwards.
    Input::QueueKeyUp(Key::A);
    Press(Key::P);
    EXPECT_FALSE(GlobalData::isInPause);
    EXPECT_TRUE(GlobalData::isInGamePlay);
}

TEST_F(KeyboardTest, TabVisitsTheHomeButtonsInReadingOrderAndReturnClicksTheFocusedOne) {
    std::vector<std::string> order;
    // Twenty is only a cap. The loop normally ends when Tab comes back to the first button: with
    // six buttons, the seventh Tab finds the first name again and the list holds six.
    for (int i = 0; i < 20; ++i) {
        Press(Key::Tab);
        if (!order.empty() && FocusedName() == order.front()) break;
        order.push_back(FocusedName());
    }
    // Asserted before order[1] is read, which needs at least two entries.
    ASSERT_GE(order.size(), 6u);
    EXPECT_EQ(order.front(), "settingsButton") << "top left first";
    EXPECT_EQ(order[1], "inapButton") << "then along the top row";
    // A set drops repeats, so equal sizes mean no button came up twice. A round that closed on a
    // later button would run to the cap and fail here.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size()) << "each once a round";
    EXPECT_NE(std::find(order.begin(), order.end(), "playButton"), order.end());

    // Shift+Tab goes the other way.
    Input::QueueKeyDown(Key::Shift);
    Press(Key::Tab);
    Input::QueueKeyUp(Key::Shift);
    game.Step();
    // The loop stopped with the focus back on the first button, so one step backwards wraps to the
    // last.
    EXPECT_EQ(FocusedName(), order.back());

    // Arrows go to the nearest button that way; Return clicks it.
    UIFocus::SetFocus(nullptr);
    Press(Key::Up);
    const std::string first = FocusedName();
    EXPECT_FALSE(first.empty()) << "the first arrow focuses the button nearest the middle";
    // More Ups than needed, so the focus is on the top row wherever the first arrow put it.
    for (int i = 0; i < 6; ++i)
        Press(Key::Up);
    Press(Key::Right);
    EXPECT_EQ(FocusedName(), "inapButton") << "top row, right end";
    Press(Key::Return);
    game.StepSeconds(0.5f);
    EXPECT_TRUE(game.IsActive("UIPurchase"));
    EXPECT_FALSE(GlobalData::isInGamePlay) << "the key that clicked does not also play";
}

TEST_F(KeyboardTest, SpaceOrReturnPlaysOnTheHomeScreenWhenNothingHasTheFocus) {
    for (Key key : {Key::Space, Key::Return}) {
        SCOPED_TRACE(static_cast<int>(key));
        // Each key gets its own game, because the first one leaves a run in play.
        GameHarness fresh;
        fresh.Step(3);
        Input::QueueKeyDown(key);
        fresh.Step();
        Input::QueueKeyUp(key);
        // The declared bool return type makes the flag convert to a plain bool; other tests call
        // Get() for that.
        EXPECT_TRUE(fresh.StepUntil([]() -> bool { return GlobalData::isInGamePlay; }, 90));
    }
}

TEST_F(KeyboardTest, AnOpenDialogKeepsTheFocusAndReturnAnswersIt) {
    // On the home screen the back key raises the exit question, the dialog this test needs.
    game.Back();
    game.StepSeconds(0.5f);
    ASSERT_TRUE(PopUp::Instance->IsOpen());
    std::set<std::string> visited;
    // Six Tabs go round two buttons three times, so a focus that escaped the dialog would end up
    // in the set.
    for (int i = 0; i < 6; ++i) {
        Press(Key::Tab);
        visited.insert(FocusedName());
    }
    EXPECT_EQ(visited, (std::set<std::string>{"submit", "cancel"})) << "nothing behind the dialog";
    Press(Key::Space, 0);
    while (FocusedName() != "cancel")
        Press(Key::Tab);
    Press(Key::Return);
    game.StepSeconds(0.5f);
    EXPECT_FALSE(PopUp::Instance->IsOpen());
    EXPECT_FALSE(game.engine->quitRequested) << "NO keeps the game";
    EXPECT_FALSE(GlobalData::isInGamePlay) << "Return answered the dialog and did not play";
}

TEST_F(KeyboardTest, ThePointersHoverMarksTheButtonUnderItAndAPressTakesTheFocus) {
    GameObject* shop = game.Find("inapButton");
    ASSERT_TRUE(shop);
    Input::QueuePointerMove(UISystem::ScreenCentreOf(*shop));
    game.Step();
    ASSERT_TRUE(UIFocus::Hovered());
    EXPECT_EQ(UIFocus::Hovered()->GetGameObject().name, "inapButton");
    // A point in the corner of the screen with no button under it, so the hover must clear.
    Input::QueuePointerMove({1, 1});
    game.Step();
    EXPECT_EQ(UIFocus::Hovered(), nullptr);

    Press(Key::Tab);
    ASSERT_NE(FocusedName(), "");
    // This is the harness's pointer press, not the fixture's key helper of the same name.
    game.Press(0.5f, 0.02f);
    game.Step();
    EXPECT_EQ(FocusedName(), "");
}

TEST_F(KeyboardTest, APanelOverTheHomeScreenKeepsTheFocusToItsOwnButtons) {
    ASSERT_TRUE(game.Tap("settingsButton"));
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.IsActive("UISettings"));
    std::set<std::string> visited;
    for (int i = 0; i < 12; ++i) {
        Press(Key::Tab);
        visited.insert(FocusedName());
    }
    // Only membership is checked, so other buttons of the panel do not matter here.
    EXPECT_TRUE(visited.contains("Close"));
    EXPECT_FALSE(visited.contains("playButton")) << "the buttons under the panel are out of reach";
    EXPECT_FALSE(visited.contains("inapButton"));
}

TEST(KeyboardScriptTest, AScriptsKeysReachTheGameLikeAPlayers) {
    TempDir dir;
    const std::string script = (dir.Path() / "keys.script").string();
    // The first number on each line is the frame. Tab focuses a button at 5, and Tab with Shift
    // held moves the focus back one at 7. P at 10 comes on the menu, and Space at 20 clicks
    // whatever is focused, leaving 70 frames for a wrongly started run to show.
    std::ofstream(script) << "5 key tab\n6 key-down shift\n7 key tab\n8 key-up shift\n10 key p\n20 key space\n";
    const ProcessResult run =
        RunSkelmo({"--headless", "--consent", "accepted", "--data-dir", (dir.Path() / "data").string(), "--script",
                   script, "--frames", "90", "--report"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // parse throws on malformed text, so the exit code is asserted first to give a readable
    // failure.
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["flags"]["isInGamePlay"], false) << "Space clicked the focused button, not Play";
    EXPECT_EQ(report["flags"]["isInPause"], false) << "P on the menu does nothing";
}
