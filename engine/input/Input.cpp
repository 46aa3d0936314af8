/*
 * Turns queued pointer and key events into the state the game reads for one frame. BeginFrame
 * clears the per-frame flags, swaps the queue out and replays its events in order, then settles
 * key releases and the horizontal axis from the keys still held.
 */
#include "engine/input/Input.h"

void Input::BeginFrame() {
    state.pointerDown = state.pointerUp = state.pointerMoved = false;
    // No events now and none last frame: every other value is already what this frame would make it.
    if (queue.empty() && !hadEvents) return;
    // After the last events one more full pass runs, to clear the keyDown and keyUp flags they
    // set.
    hadEvents = !queue.empty();
    state.keyDown.fill(false);
    state.keyUp.fill(false);
    // A key released in the same frame it went down still counts as down for that frame.
    std::array<bool, static_cast<int>(Key::Count)> releasedNow{};
    // Swapping with the emptied buffer lets both vectors keep their storage from frame to frame.
    applying.swap(queue);
    queue.clear();
    for (const Event& event : applying) {
        switch (event.kind) {
        case Event::Down:
            state.pointerMoved = true;
            state.pointerDown = true;
            state.pointerHeld = true;
            state.pointer = event.position;
            break;
        case Event::Move:
            state.pointerMoved = true;
            state.pointer = event.position;
            break;
        case Event::Up:
            state.pointerMoved = true;
            state.pointerUp = true;
            state.pointerHeld = false;
            state.pointer = event.position;
            break;
        case Event::KeyDown:
            if (event.key == Key::Left || event.key == Key::A) lastHorizontalPress = -1;
            if (event.key == Key::Right || event.key == Key::D) lastHorizontalPress = 1;
            // A repeated KeyDown for a key already held raises no new press.
            if (!state.keyHeld[Index(event.key)]) state.keyDown[Index(event.key)] = true;
            state.keyHeld[Index(event.key)] = true;
            break;
        case Event::KeyUp:
            if (state.keyHeld[Index(event.key)]) state.keyUp[Index(event.key)] = true;
            releasedNow[Index(event.key)] = true;
            break;
        }
    }
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        if (releasedNow[i]) state.keyHeld[i] = false;
    applying.clear();
    const bool isLeft = state.keyHeld[Index(Key::Left)] || state.keyHeld[Index(Key::A)];
    const bool isRight = state.keyHeld[Index(Key::Right)] || state.keyHeld[Index(Key::D)];
    // With Left held, pressing D gives 1; letting go of D gives -1 again.
    horizontalAxis = isLeft && isRight ? lastHorizontalPress : isLeft ? -1 : isRight ? 1 : 0;
}

void Input::Reset() {
    state = InputState{};
    backCaptures = 0;
    horizontalAxis = lastHorizontalPress = 0;
    hadEvents = false;
    queue.clear();
    applying.clear();
}
