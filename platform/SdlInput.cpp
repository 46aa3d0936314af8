#include "platform/SdlInput.h"

#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"

namespace {
// The keyboard's finger goes down this far across the screen for each side, at mid height.
constexpr float LEFT_FINGER_X = 0.25f;
constexpr float RIGHT_FINGER_X = 0.75f;
constexpr float FINGER_Y = 0.5f;

bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_LEFT:
        key = Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Key::Right;
        return true;
    case SDLK_a:
        key = Key::A;
        return true;
    case SDLK_d:
        key = Key::D;
        return true;
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_RETURN:
        key = Key::Return;
        return true;
    case SDLK_F11:
        key = Key::F11;
        return true;
    default:
        return false;
    }
}
} // namespace

void SdlInput::SetGeometry(int windowW, int windowH, int outputW, int outputH, const PlayArea& playArea) {
    windowWidth = static_cast<float>(std::max(windowW, 1));
    windowHeight = static_cast<float>(std::max(windowH, 1));
    outputWidth = static_cast<float>(std::max(outputW, 1));
    outputHeight = static_cast<float>(std::max(outputH, 1));
    area = playArea;
}

Vector2 SdlInput::FromWindow(float x, float y) const {
    const float px = x * outputWidth / windowWidth - static_cast<float>(area.x);
    const float py = y * outputHeight / windowHeight - static_cast<float>(area.y);
    return {px, static_cast<float>(area.height) - py};
}

bool SdlInput::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
        const Vector2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        if (isDown == isMouseHeld) return true;
        isMouseHeld = isDown;
        if (isDown)
            Input::QueuePointerDown(at);
        else
            Input::QueuePointerUp(at);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || hasFinger) return true;
        Input::QueuePointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        const Vector2 at = FromWindow(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight);
        if (event.type == SDL_FINGERDOWN) {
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
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // The back key is one event: down and up in the same frame.
        if (isDown) Input::QueueBack();
        return;
    }
    Key mapped;
    if (!KeyOf(code, mapped)) return;
    if (isDown)
        Input::QueueKeyDown(mapped);
    else
        Input::QueueKeyUp(mapped);
    const int bit = (code == SDLK_LEFT || code == SDLK_RIGHT) ? 1 : 2;
    int* held = mapped == Key::Left || mapped == Key::A    ? &leftKeys
                : mapped == Key::Right || mapped == Key::D ? &rightKeys
                                                           : nullptr;
    if (!held) return;
    if (isDown) {
        *held |= bit;
        lastPressedSide = held == &leftKeys ? LEFT : RIGHT;
    } else {
        *held &= ~bit;
    }
}

void SdlInput::EndEvents() {
    int wanted = NONE;
    if (leftKeys && rightKeys)
        wanted = lastPressedSide;
    else if (leftKeys)
        wanted = LEFT;
    else if (rightKeys)
        wanted = RIGHT;
    if (wanted == keyFingerSide) return;
    if (keyFingerSide != NONE) {
        Input::QueuePointerUp(KeyFingerPoint(keyFingerSide));
        keyFingerSide = NONE;
        return;
    }
    Input::QueuePointerDown(KeyFingerPoint(wanted));
    keyFingerSide = wanted;
}

Vector2 SdlInput::KeyFingerPoint(int side) {
    const float x = side == LEFT ? LEFT_FINGER_X : RIGHT_FINGER_X;
    return {x * static_cast<float>(Screen::width), FINGER_Y * static_cast<float>(Screen::height)};
}

void SdlInput::SetPauseReason(int reason, bool isOn, Engine& engine) {
    pauseReasons = isOn ? (pauseReasons | reason) : (pauseReasons & ~reason);
    const bool nowPaused = pauseReasons != 0;
    if (nowPaused == isPaused) return;
    isPaused = nowPaused;
    engine.QueueApplicationPause(isPaused);
}
