// SDL events turned into the engine's input, with made-up events and no window: positions land in play-area
// pixels (letterbox and pixel density undone, y up), touch counts once, held arrow keys act as a finger, back is
// the back key, and pausing is raised once per change.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "platform/SdlInput.h"
#include "tests/support/EngineHarness.h"

namespace {
// Remembers every application pause the engine dispatched.
class PauseRecorder : public Behaviour {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool isPaused) override { pauses.push_back(isPaused); }
};

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 600 x 480 window drawn at twice its size: a 1200 x 960 target with a 540 x 960 play area in the middle.
        area = PlayArea::Fit(1200, 960);
        input.SetGeometry(600, 480, 1200, 960, area);
        Screen::width = area.width;
        Screen::height = area.height;
        recorder = &harness.engine->CreateObject("recorder").AddComponent<PauseRecorder>();
    }
    void Send(const SDL_Event& event) { input.Handle(event, *harness.engine); }
    // One frame: the events so far, the keyboard's finger, then a step.
    void Frame() {
        input.EndEvents();
        harness.Step();
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        return event;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }
    static SDL_Event App(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        return event;
    }

    EngineHarness harness;
    SdlInput input;
    PlayArea area;
    PauseRecorder* recorder = nullptr;
};
} // namespace

TEST_F(SdlInputTest, MousePositionsBecomePlayAreaPixelsWithTheOriginBottomLeft) {
    ASSERT_EQ(area, (PlayArea{330, 0, 540, 960}));
    // Window point (300, 120) is target pixel (600, 240): 270 px into the play area, 720 px above its bottom.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 300, 120));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(270, 720));
    Send(Mouse(SDL_MOUSEBUTTONUP, 165, 480));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(0, 0));
}

TEST_F(SdlInputTest, ATapCountsOnceAndOnlyTheFirstFingerIsThePointer) {
    // SDL's mouse events made up from the touch are dropped.
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 300, 240, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(270, 480));
    Send(Finger(SDL_FINGERUP, 8, 0.9f, 0.1f));
    Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(270, 720));
    Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    Send(Mouse(SDL_MOUSEBUTTONUP, 300, 120, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputTest, HeldArrowKeysActAsAFingerOnThatHalfOfTheScreen) {
    const Vector2 left{0.25f * 540, 480}, right{0.75f * 540, 480};
    Send(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_EQ(Input::MousePosition(), left);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    // D while Left is held: the finger lifts, then lands on the right half next frame.
    Send(KeyEvent(SDL_KEYDOWN, SDLK_d));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), right);
    // Letting go of D goes back to the still-held Left.
    Send(KeyEvent(SDL_KEYUP, SDLK_d));
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), left);
    Send(KeyEvent(SDL_KEYUP, SDLK_LEFT));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Send(KeyEvent(SDL_KEYDOWN, key));
        Frame();
        EXPECT_TRUE(Input::BackPressed()) << key;
        Send(KeyEvent(SDL_KEYUP, key));
        Frame();
        EXPECT_FALSE(Input::BackPressed()) << key;
    }
}

TEST_F(SdlInputTest, PauseIsRaisedOncePerChangeWhateverTheReasons) {
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(App(SDL_APP_WILLENTERBACKGROUND));
    Send(App(SDL_APP_DIDENTERBACKGROUND));
    Frame();
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true}));
    Send(App(SDL_APP_DIDENTERFOREGROUND));
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    Frame();
    // Still without focus: still paused.
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true}));
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Frame();
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input.IsApplicationPaused());
}
