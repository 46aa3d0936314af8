/*
 * Sorts SDL events by type and queues their effect: pointer, key and back events go to Input,
 * pause changes to the Engine. Handle is the entry point, and pointer positions pass through
 * FromWindow, which relies on the sizes last given to SetGeometry. Keyboard keys, pad buttons and
 * the stick meet in Hold, whose per-key counts let several sources share a key. For those counts
 * to balance, a press must reach Hold once and be followed by one release, so repeated events are
 * filtered out first.
 */
#include "platform/SdlInput.h"

#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include <cmath>
#include <cstddef>

namespace {
// A stick counts as pushed past this share of its travel and as back once under the lower mark.
constexpr float STICK_PUSHED = 0.5f;
// The gap between the two marks stops a stick resting near one threshold from flickering. A raw
// 19661 (0.6) pushes, falling back to 13107 (0.4) keeps the key held, and 6553 (0.2) lets go.
constexpr float STICK_RELEASED = 0.3f;
constexpr float STICK_RANGE = 32767.0f;

// Writes key only when it returns true, so callers must test the result before reading it. Two
// codes may give one Key, as both shifts do; Hold sorts out the overlap.
bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_LEFT:
        key = Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Key::Right;
        return true;
    case SDLK_UP:
        key = Key::Up;
        return true;
    case SDLK_DOWN:
        key = Key::Down;
        return true;
    case SDLK_a:
        key = Key::A;
        return true;
    case SDLK_d:
        key = Key::D;
        return true;
    case SDLK_w:
        key = Key::W;
        return true;
    case SDLK_s:
        key = Key::S;
        return true;
    case SDLK_p:
        key = Key::P;
        return true;
    case SDLK_TAB:
        key = Key::Tab;
        return true;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        key = Key::Shift;
        return true;
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        key = Key::Return;
        return true;
    case SDLK_F11:
        key = Key::F11;
        return true;
    default:
        return false;
    }
}

// B has no case because HandlePadButton turns it into a back event before asking here.
bool PadKeyOf(Uint8 button, Key& key) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        key = Key::Left;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        key = Key::Right;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        key = Key::Up;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        key = Key::Down;
        return true;
    case SDL_CONTROLLER_BUTTON_A:
        key = Key::Return;
        return true;
    case SDL_CONTROLLER_BUTTON_START:
        key = Key::P;
        return true;
    default:
        return false;
    }
}
} // namespace

// Sizes are raised to at least 1 because FromWindow divides by the window's size, and a zero would
// give it no finite position.
void SdlInput::SetGeometry(int windowW, int windowH, int outputW, int outputH, const PlayArea& playArea) {
    windowWidth = static_cast<float>(std::max(windowW, 1));
    windowHeight = static_cast<float>(std::max(windowH, 1));
    outputWidth = static_cast<float>(std::max(outputW, 1));
    outputHeight = static_cast<float>(std::max(outputH, 1));
    area = playArea;
}

// Scales window to target, subtracts the area's corner, then flips y. With an 800 x 600 window, a
// 1600 x 1200 target and a 1200 x 1200 area at (200, 0), the point (400, 150) becomes (800, 300)
// on the target and (600, 900) in the area. Nothing is clamped: a point on the bars comes out
// negative or beyond the area's size.
Vector2 SdlInput::FromWindow(float x, float y) const {
    const float px = x * outputWidth / windowWidth - static_cast<float>(area.x);
    const float py = y * outputHeight / windowHeight - static_cast<float>(area.y);
    return {px, static_cast<float>(area.height) - py};
}

// True means the event's type is handled here, even if this one was ignored, such as a right
// click.
bool SdlInput::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
        const Vector2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        // A release without a press, or a second press, queues nothing, so the mouse's downs and
        // ups alternate.
        if (isDown == isMouseHeld) return true;
        isMouseHeld = isDown;
        if (isDown)
            Input::QueuePointerDown(at);
        else
            Input::QueuePointerUp(at);
        return true;
    }
    case SDL_MOUSEMOTION:
        // While a finger is the pointer, mouse movement must not drag it elsewhere. Otherwise
        // moves are queued whether or not the button is held.
        if (event.motion.which == SDL_TOUCH_MOUSEID || hasFinger) return true;
        Input::QueuePointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        const Vector2 at = FromWindow(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight);
        if (event.type == SDL_FINGERDOWN) {
            // Later fingers are ignored while the first is down, and do not take over when it
            // lifts: a new touch is needed.
            if (hasFinger) return true;
            hasFinger = true;
            finger = event.tfinger.fingerId;
            Input::QueuePointerDown(at);
        } else if (hasFinger && event.tfinger.fingerId == finger) {
            if (event.type == SDL_FINGERMOTION) {
                Input::QueuePointerMove(at);
            } else {
                hasFinger = false;
                Input::QueuePointerUp(at);
            }
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key, event.type == SDL_KEYDOWN);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool isDown = event.type == SDL_CONTROLLERBUTTONDOWN;
        // The button number indexes the array, so one outside its range must skip the held state.
        if (event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX) {
            // A repeated state stops here; passing it on would count one button twice in Hold.
            if (padButtonsHeld[event.cbutton.button] == isDown) return true;
            padButtonsHeld[event.cbutton.button] = isDown;
        }
        HandlePadButton(event.cbutton, isDown);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        HandlePadAxis(event.caxis);
        return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        HandlePadDevice(event.cdevice, event.type == SDL_CONTROLLERDEVICEADDED);
        return true;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPauseReason(FOCUS, true, engine);
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPauseReason(FOCUS, false, engine);
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPauseReason(MINIMIZED, true, engine);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPauseReason(MINIMIZED, false, engine);
            return true;
        default:
            return false;
        }
    // Both events of each pair touch the same bit, so the second changes nothing.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        SetPauseReason(BACKGROUND, true, engine);
        return true;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        SetPauseReason(BACKGROUND, false, engine);
        return true;
    default:
        return false;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key, bool isDown) {
    // Auto-repeat sends further downs without matching ups, which would leave the count in Hold
    // above zero after release.
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // The back key is one event: down and up in the same frame.
        if (isDown) Input::QueueBack();
        return;
    }
    Key mapped;
    if (KeyOf(code, mapped)) Hold(mapped, isDown);
}

// With both shifts, the first press takes the count from 0 to 1 and queues the down; the second
// makes it 2 silently. The first release leaves 1, the second reaches 0 and queues the up. A
// release at 0 is ignored, so the count stays non-negative.
void SdlInput::Hold(Key key, bool isDown) {
    // Several sources may hold one key (both shift keys, an arrow and the d-pad): it goes up with the last.
    int& count = holders[static_cast<int>(key)];
    if (isDown) {
        if (count++ == 0) Input::QueueKeyDown(key);
    } else if (count > 0 && --count == 0) {
        Input::QueueKeyUp(key);
    }
}

void SdlInput::HandlePadButton(const SDL_ControllerButtonEvent& button, bool isDown) {
    if (button.button == SDL_CONTROLLER_BUTTON_B) {
        if (isDown) Input::QueueBack();
        return;
    }
    Key mapped;
    if (PadKeyOf(button.button, mapped)) Hold(mapped, isDown);
}

void SdlInput::HandlePadAxis(const SDL_ControllerAxisEvent& axis) {
    if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const bool isX = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    const float value = static_cast<float>(axis.value) / STICK_RANGE;
    int& side = isX ? stickX : stickY;
    // Starting from the current side means a value between the two marks changes nothing.
    int wanted = side;
    if (value <= -STICK_PUSHED)
        wanted = -1;
    else if (value >= STICK_PUSHED)
        wanted = 1;
    else if (std::abs(value) < STICK_RELEASED)
        wanted = 0;
    if (wanted == side) return;
    // Stick down is SDL's positive y; on screen it is the Down key.
    auto keyFor = [isX](int direction) {
        if (isX) return direction < 0 ? Key::Left : Key::Right;
        return direction < 0 ? Key::Up : Key::Down;
    };
    // A jump from -0.8 to 0.8 without a centre reading releases Left before pressing Right. The
    // old side is needed for that release, so it is overwritten last.
    if (side != 0) Hold(keyFor(side), false);
    if (wanted != 0) Hold(keyFor(wanted), true);
    side = wanted;
}

void SdlInput::HandlePadDevice(const SDL_ControllerDeviceEvent& device, bool isAdded) {
    if (isAdded) {
        // For an added pad, which is a device index; for a removed one it is the instance ID,
        // hence the comparison below.
        if (SDL_GameController* pad = SDL_GameControllerOpen(device.which)) pads.push_back(pad);
        return;
    }
    // A pad pulled out while holding something lets go of it.
    for (std::size_t i = 0; i < pads.size(); ++i) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads[i])) != device.which) continue;
        SDL_GameControllerClose(pads[i]);
        pads.erase(pads.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    // Button and stick state is shared by the pads, so it is reset only when none remains.
    if (!pads.empty()) return;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        Key mapped;
        if (padButtonsHeld[button] && PadKeyOf(static_cast<Uint8>(button), mapped)) Hold(mapped, false);
        padButtonsHeld[button] = false;
    }
    // A made-up reading of 0 on each axis sends the stick to the centre through the usual path,
    // releasing its arrow key if one is held.
    HandlePadAxis({SDL_CONTROLLERAXISMOTION, 0, 0, SDL_CONTROLLER_AXIS_LEFTX, 0, 0, 0, 0, 0});
    HandlePadAxis({SDL_CONTROLLERAXISMOTION, 0, 0, SDL_CONTROLLER_AXIS_LEFTY, 0, 0, 0, 0, 0});
}

SdlInput::~SdlInput() {
    ClosePads();
}

// Emptying the list lets the destructor call this again without closing a pad twice.
void SdlInput::ClosePads() {
    for (SDL_GameController* pad : pads)
        SDL_GameControllerClose(pad);
    pads.clear();
}

// Each reason is one bit, and only a move to or from zero is queued. Losing focus gives 1 and
// queues a pause; minimizing gives 3, restoring gives 1, both silent; regaining focus gives 0 and
// queues the resume.
void SdlInput::SetPauseReason(int reason, bool isOn, Engine& engine) {
    pauseReasons = isOn ? (pauseReasons | reason) : (pauseReasons & ~reason);
    const bool nowPaused = pauseReasons != 0;
    if (nowPaused == isPaused) return;
    isPaused = nowPaused;
    engine.QueueApplicationPause(isPaused);
}
