#pragma once
// What the player did this frame: the primary pointer (mouse or first finger), keys and the back
// key. Positions are pixels of the play area, origin bottom-left, y up. The shell and tests queue
// events; the engine applies them at the start of the next frame, so a press and a release queued
// for one frame are both seen in that frame.

#include <array>
#include <vector>

#include "engine/base/Vector.h"

// Shift stands for either shift key.
enum class Key { Escape, Left, Right, A, D, Space, Return, F11, Up, Down, W, S, Tab, Shift, P, Count };

struct InputState {
    bool pointerDown = false, pointerUp = false, pointerHeld = false, pointerMoved = false;
    Vector2 pointer{0, 0};
    std::array<bool, static_cast<int>(Key::Count)> keyDown{}, keyUp{}, keyHeld{};
};

class Input {
public:
    static bool GetMouseButtonDown(int button) { return button == 0 && state.pointerDown; }
    static bool GetMouseButtonUp(int button) { return button == 0 && state.pointerUp; }
    static bool GetMouseButton(int button) { return button == 0 && state.pointerHeld; }
    static Vector2 MousePosition() { return state.pointer; }
    // The pointer moved (or went down or up somewhere) this frame.
    static bool PointerMoved() { return state.pointerMoved; }
    static bool GetKeyDown(Key key) { return state.keyDown[Index(key)]; }
    static bool GetKeyUp(Key key) { return state.keyUp[Index(key)]; }
    static bool GetKey(Key key) { return state.keyHeld[Index(key)]; }
    // -1, 0 or 1: Left/A against Right/D held; with both sides held, the side pressed last.
    static int HorizontalAxis() { return horizontalAxis; }
    // The device's back key (Escape on desktop) went down this frame, and no overlay holds it.
    static bool BackPressed() { return GetKeyDown(Key::Escape) && backCaptures == 0; }
    // A full-screen overlay of an outside service (an ad, a consent form) takes the back key while it
    // is up: the game's BackPressed reads false and the overlay reads the key itself. Each capture
    // is released once.
    static void CaptureBack() { backCaptures++; }
    static void ReleaseBack() {
        if (backCaptures > 0) backCaptures--;
    }
    static bool IsBackCaptured() { return backCaptures > 0; }

    // Queue events for the next frame.
    static void QueuePointerDown(Vector2 position) { queue.push_back({Event::Down, position, Key::Count}); }
    static void QueuePointerMove(Vector2 position) { queue.push_back({Event::Move, position, Key::Count}); }
    static void QueuePointerUp(Vector2 position) { queue.push_back({Event::Up, position, Key::Count}); }
    static void QueueKeyDown(Key key) { queue.push_back({Event::KeyDown, {}, key}); }
    static void QueueKeyUp(Key key) { queue.push_back({Event::KeyUp, {}, key}); }
    static void QueueBack() {
        QueueKeyDown(Key::Escape);
        QueueKeyUp(Key::Escape);
    }

    // Applies the queued events as this frame's input (the engine calls it first in a frame).
    static void BeginFrame();
    static void Reset();

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        Vector2 position;
        Key key;
    };
    static int Index(Key key) { return static_cast<int>(key); }
    static inline InputState state;
    static inline int backCaptures = 0;
    static inline int horizontalAxis = 0;
    static inline int lastHorizontalPress = 0;
    static inline std::vector<Event> queue;
    static inline std::vector<Event> applying;
    // Whether the last BeginFrame applied events: until then the edge flags are all clear already.
    static inline bool hadEvents = false;
};
