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

TEST_F(SdlInputTest, KeysStayKeysAndTheSidesHeldGiveTheHorizontalAxisWithTheLastPressedWinning) {
    Send(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "no finger: the game decides what a key does";
    EXPECT_EQ(Input::HorizontalAxis(), -1);
    Send(KeyEvent(SDL_KEYDOWN, SDLK_d));
    Frame();
    EXPECT_EQ(Input::HorizontalAxis(), 1);
    Send(KeyEvent(SDL_KEYUP, SDLK_d));
    Frame();
    EXPECT_EQ(Input::HorizontalAxis(), -1) << "back to the still-held Left";
    Send(KeyEvent(SDL_KEYUP, SDLK_LEFT));
    Frame();
    EXPECT_EQ(Input::HorizontalAxis(), 0);
}

TEST_F(SdlInputTest, APadSpeaksTheSameKeysAndLetsGoOfThemWhenPulledOut) {
    auto button = [](Uint32 type, Uint8 which) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = which;
        return event;
    };
    auto stick = [](Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    };
    Send(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    Send(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    Send(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    EXPECT_TRUE(Input::GetKeyDown(Key::P));
    EXPECT_TRUE(Input::BackPressed());

    // The stick tips past half way, wobbles above the lower mark, then comes back.
    Send(stick(SDL_CONTROLLER_AXIS_LEFTX, -24000));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_EQ(Input::HorizontalAxis(), -1);
    Send(stick(SDL_CONTROLLER_AXIS_LEFTX, -12000));
    Frame();
    EXPECT_TRUE(Input::GetKey(Key::Left)) << "between the marks it stays pushed";
    Send(stick(SDL_CONTROLLER_AXIS_LEFTY, 30000));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Down));

    // The d-pad and the keyboard hold Left too; it goes up only with the last of them.
    Send(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    Send(stick(SDL_CONTROLLER_AXIS_LEFTX, 0));
    Frame();
    EXPECT_TRUE(Input::GetKey(Key::Left));

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    Send(removed);
    Frame();
    EXPECT_FALSE(Input::GetKey(Key::Left));
    EXPECT_FALSE(Input::GetKey(Key::Down));
    EXPECT_FALSE(Input::GetKey(Key::Return));
    EXPECT_EQ(Input::HorizontalAxis(), 0);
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
