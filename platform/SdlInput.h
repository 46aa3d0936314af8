#pragma once
// Turns SDL's events into the engine's input. The primary pointer is the left mouse button or the first finger down
// (mouse events SDL makes up from touches are dropped, so a tap counts once); positions become play-area pixels with
// the origin bottom-left. Left/Right and A/D held act as a finger held on that half of the screen. Escape and the
// Android back key are the back key. Focus loss, minimizing and going to the background pause the application;
// each change of the combined state is raised once.

#include <SDL.h>

#include "engine/input/Input.h"
#include "platform/PlayArea.h"

class Engine;

class SdlInput {
public:
    // How window coordinates map to the play area: the window's size in SDL's coordinates, the drawing target's
    // size in pixels (larger on high-density screens), and the play area inside the target.
    void SetGeometry(int windowWidth, int windowHeight, int outputWidth, int outputHeight, const PlayArea& area);

    // Applies one event to the engine's input queue; false when the event is not an input event.
    bool Handle(const SDL_Event& event, Engine& engine);
    // Call after each frame's events: moves the keyboard's finger to the side now held (a change of side lifts
    // the finger this frame and puts it down on the next, so the game sees both).
    void EndEvents();

    // The play-area pixel under a point in window coordinates.
    Vector2 FromWindow(float x, float y) const;
    bool IsApplicationPaused() const { return isPaused; }

private:
    enum PauseReason { FOCUS = 1, MINIMIZED = 2, BACKGROUND = 4 };
    enum Side { NONE = 0, LEFT = -1, RIGHT = 1 };

    void SetPauseReason(int reason, bool isOn, Engine& engine);
    void HandleKey(const SDL_KeyboardEvent& key, bool isDown);
    static Vector2 KeyFingerPoint(int side);

    float windowWidth = 1, windowHeight = 1;
    float outputWidth = 1, outputHeight = 1;
    PlayArea area{0, 0, 1, 1};

    bool isMouseHeld = false;
    bool hasFinger = false;
    SDL_FingerID finger = 0;

    // Keys held per side (two keys each) and the side pressed last, which wins while both are held.
    int leftKeys = 0, rightKeys = 0;
    int lastPressedSide = NONE;
    int keyFingerSide = NONE;

    int pauseReasons = 0;
    bool isPaused = false;
};
