// Scripted input in process, on a small scene of its own: a tap reaches the button's click handler, events land on
// their frame, and every bad line is named with what was expected.

#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineHarness.h"

namespace {
// Notes the frame of each pointer event and back key, and every application pause.
class InputRecorder : public Behaviour {
public:
    std::vector<std::string> events;
    // The checks are independent, so one frame can add several entries. Within a frame they come
    // in the order down, up, back, whatever order the input arrived in.
    void Update() override {
        const std::string frame = std::to_string(Time::frameCount) + " ";
        if (Input::GetMouseButtonDown(0)) events.push_back(frame + "down");
        if (Input::GetMouseButtonUp(0)) events.push_back(frame + "up");
        if (Input::BackPressed()) events.push_back(frame + "back");
    }
    // Goes into the same list as the input, so a test can check the order of pauses among the
    // other events.
    void OnApplicationPause(bool isPaused) override {
        events.push_back(std::to_string(Time::frameCount) + (isPaused ? " pause" : " resume"));
    }
};

class ScriptTest : public ::testing::Test {
protected:
    // Builds one object that can be tapped and two that cannot: HiddenButton is inactive, and
    // WorldThing has no RectTransform and is not under the canvas.
    void SetUp() override {
        Engine& engine = *harness.engine;
        recorder = &engine.CreateObject("recorder").AddComponent<InputRecorder>();
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& button = engine.CreateObject("OkButton", &canvas.transform);
        auto& rect = button.AddComponent<RectTransform>();
        // Equal anchors pin the button to one point and leave its size to sizeDelta. On the 540 by
        // 960 screen that the position check below implies, the anchor point is (432, 192).
        rect.anchorMin = rect.anchorMax = {0.8f, 0.2f};
        rect.sizeDelta = {100, 80};
        button.AddComponent<Image>();
        // Notes the frame of the click itself, apart from the recorder's raw pointer events, so a
        // test can tell which of press and release caused it.
        button.AddComponent<Button>().onClick = [this] { clicks.push_back(Time::frameCount); };
        GameObject& hidden = engine.CreateObject("HiddenButton", &canvas.transform);
        hidden.AddComponent<RectTransform>();
        hidden.SetActive(false);
        engine.CreateObject("WorldThing");
    }
    // Runs frames 1..last through the script; false (with the error kept) when a line fails.
    bool Run(const std::string& text, long long last) {
        if (!script.Parse(text, "test", error)) return false;
        for (long long frame = 1; frame <= last; ++frame) {
            // Must come before Step: it queues the frame's input, and the step then applies it. In
            // the other order each event would be seen a frame late.
            if (!script.BeforeFrame(frame, *harness.engine, error)) return false;
            harness.Step();
        }
        return true;
    }

    EngineHarness harness;
    // Points to a component held by the engine, so it is usable only while harness lives.
    InputRecorder* recorder = nullptr;
    std::vector<long long> clicks;
    Script script;
    std::string error;
};
} // namespace

TEST_F(ScriptTest, ATapPressesOnTheButtonAndReleasesOneFrameLaterSoItsHandlerRuns) {
    ASSERT_TRUE(Run("3 tap OkButton\n", 5)) << error;
    // The press is on frame 3 and the click on frame 4, so the handler runs on the release.
    EXPECT_EQ(clicks, (std::vector<long long>{4}));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"3 down", "4 up"}));
    // The last frame counts the release that the tap implies, though the text names only frame 3.
    EXPECT_EQ(script.LastFrame(), 4);
}

TEST_F(ScriptTest, EventsLandOnTheirFramesInTheFilesOrder) {
    // The lines are out of frame order on purpose, with a comment line and a trailing comment
    // among them. The two on frame 6 put resume before pause, to show that lines of the same frame
    // keep the file's order.
    const char* text = "# frames count from the first step\n"
                       "6 app-resume\n"
                       "2 press 0.5 0.25   # the middle, a quarter up\n"
                       "4 release\n"
                       "6 app-pause\n"
                       "1 back\n"
                       "5 screenshot shots/five.png\n";
    ASSERT_TRUE(script.Parse(text, "test", error)) << error;
    for (long long frame = 1; frame <= 6; ++frame) {
        ASSERT_TRUE(script.BeforeFrame(frame, *harness.engine, error));
        if (frame == 2) {
            EXPECT_EQ(Input::MousePosition(), Vector2(0, 0)) << "queued, not yet applied";
        }
        // The list is read between BeforeFrame and Step and holds only this frame's screenshots,
        // so it must be empty again on frame 6.
        EXPECT_EQ(script.ScreenshotsThisFrame().size(), frame == 5 ? 1u : 0u);
        harness.Step();
        if (frame == 2) {
            // Script positions are fractions of the screen: 0.5 of 540 is 270, and 0.25 of 960 is
            // 240, counted from the bottom.
            EXPECT_EQ(Input::MousePosition(), Vector2(270, 240));
        }
    }
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"1 back", "2 down", "4 up", "6 resume", "6 pause"}));
}

TEST_F(ScriptTest, ATapOnAMissingInactiveOrNonInterfaceObjectFailsNamingTheLine) {
    for (const char* name : {"NoSuchThing", "HiddenButton", "WorldThing"}) {
        Script fresh;
        // Parsing succeeds even for a name that does not exist, since objects are looked up only
        // when the tap's frame comes.
        ASSERT_TRUE(fresh.Parse(std::string("1 back\n2 tap ") + name + "\n", "test", error));
        // Frame 1 has only the back key and must pass, so a bad tap does no harm before its own
        // frame.
        EXPECT_TRUE(fresh.BeforeFrame(1, *harness.engine, error));
        EXPECT_FALSE(fresh.BeforeFrame(2, *harness.engine, error)) << name;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST_F(ScriptTest, BadLinesAreNamedWithWhatWasExpected) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"press 0.5 0.5", "line 1: expected a frame number"},
        {"\n\n-3 back", "line 3: expected a frame number"},
        {"2.5 back", "line 1: expected a frame number"},
        {"1 press 0.5", "line 1: expected 'FRAME press X Y'"},
        {"1 press 0.5 0.5 0.5", "line 1: expected 'FRAME press X Y'"},
        {"1 press -0.1 0.5", "line 1: expected 'FRAME press X Y'"},
        {"1 tap   # no name", "line 1: expected 'FRAME tap NAME'"},
        {"1 screenshot", "line 1: expected 'FRAME screenshot FILE'"},
        {"1 back twice", "line 1: expected nothing after 'back'"},
        {"1 key escape", "line 1: expected 'FRAME key KEY' with KEY one of"},
        {"1 key-down", "line 1: expected 'FRAME key-down KEY'"},
        {"1 hover 0.5", "line 1: expected 'FRAME hover X Y'"},
        {"1 back\n2 fly away", "line 2: expected 'FRAME press X Y', 'FRAME release'"},
    };
    for (const Case& c : cases) {
        Script fresh;
        EXPECT_FALSE(fresh.Parse(c.text, "moves.txt", error)) << c.text;
        // The name given to Parse must appear in the message just before the line number.
        // Searching for the text, not comparing the whole, lets the message go on after it.
        EXPECT_NE(error.find(std::string("script moves.txt ") + c.expected), std::string::npos) << error;
    }
}
