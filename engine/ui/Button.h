#pragma once
// A click is a press and a release over the same button; while pressed it draws a little smaller.

#include "engine/base/Function.h"
#include "engine/core/Component.h"

class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;
    bool isPressed = false;
    // Whether the keyboard's focus visits it (buttons that act in a run, such as pause, do not).
    bool isFocusable = true;

    // Runs the handler. It may destroy the button or replace the handler, so it runs moved out (a move allocates
    // nothing, where a copy of a handler with captures would) and goes back unless the button is gone or has
    // another handler by then.
    void Click() {
        if (!onClick) return;
        Ref<Button> self = this;
        std::function<void()> handler = std::move(onClick);
        onClick = nullptr;
        handler();
        if (Button* still = self.Get(); still && !still->onClick) still->onClick = std::move(handler);
    }
};
