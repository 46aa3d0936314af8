#pragma once
// Turns SDL's events into the engine's input. The primary pointer is the left mouse button or the first finger down
// (mouse events SDL makes up from touches are dropped, so a tap counts once); positions become play-area pixels with
// the origin bottom-left. Keys are keys: what they do is the game's (the tilt reads Left/Right and A/D only in a
// run). Game controllers, plugged in at any time, speak the same keys: the d-pad and the left stick are the arrows,
// A is Return, Start is P, and B is the back key, as are Escape and the Android back key. Focus loss, minimizing and
// going to the background pause the application; each change of the combined state is raised once.

#include <SDL.h>

#include "engine/input/Input.h"
#include "platform/PlayArea.h"
#include <array>
#include <vector>

class Engine;

class SdlInput {
public:
    // How window coordinates map to the play area: the window's size in SDL's coordinates, the drawing target's
    // size in pixels (larger on high-density screens), and the play area inside the target.
    void SetGeometry(int windowWidth, int windowHeight, int outputWidth, int outputHeight, const PlayArea& area);

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Applies one event to the engine's input queue; false when the event is not an input event.
    bool Handle(const SDL_Event& event, Engine& engine);
    // Call after each frame's events.
    void EndEvents() {}
    // Lets go of every game controller (before SDL's controller subsystem stops).
    void ClosePads();

    // The play-area pixel under a point in window coordinates.
    Vector2 FromWindow(float x, float y) const;
    bool IsApplicationPaused() const { return isPaused; }

private:
    enum PauseReason { FOCUS = 1, MINIMIZED = 2, BACKGROUND = 4 };

    void SetPauseReason(int reason, bool isOn, Engine& engine);
    void HandleKey(const SDL_KeyboardEvent& key, bool isDown);
    void HandlePadButton(const SDL_ControllerButtonEvent& button, bool isDown);
    void HandlePadAxis(const SDL_ControllerAxisEvent& axis);
    void HandlePadDevice(const SDL_ControllerDeviceEvent& device, bool isAdded);
    void Hold(Key key, bool isDown);

    float windowWidth = 1, windowHeight = 1;
    float outputWidth = 1, outputHeight = 1;
    PlayArea area{0, 0, 1, 1};

    bool isMouseHeld = false;
    bool hasFinger = false;
    SDL_FingerID finger = 0;

    // How many sources hold each key.
    std::array<int, static_cast<int>(Key::Count)> holders{};
    std::vector<SDL_GameController*> pads;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> padButtonsHeld{};
    // The left stick's side on each axis: -1, 0 or 1.
    int stickX = 0, stickY = 0;

    int pauseReasons = 0;
    bool isPaused = false;
};
