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
};
