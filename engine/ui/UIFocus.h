#pragma once
// The keyboard's way through the interface, and the pointer's hover. The buttons in reach are the
// focusable, interactable ones that a pointer at their centre would press, on the topmost canvas
// that has any: a dialog or an overlay keeps the focus to itself. Tab and Shift+Tab go through them
// in reading order, the arrow keys to the nearest one that way, and Return or Space clicks the
// focused one. A pointer press takes the focus away again; the pointer's hover highlights the
// button under it. Both are drawn as a halo behind the button.

#include "engine/base/ProcessWide.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class World;
class GameObject;

class UIFocus {
public:
    // This frame's keys and pointer motion (the engine calls it after the pointer's clicks).
    static void Process(World& world);
    static Button* Focused() { return focused.Get(); }
    static Button* Hovered() { return hovered.Get(); }
    // Puts the focus on a button (nullptr clears it).
    static void SetFocus(Button* button) { focused = button; }
    // Return or Space clicked the focused button this frame, so nothing else should act on that key.
    static bool IsActivationKeyTaken() { return isKeyTaken; }
    // Whether the keyboard would reach this button now.
    static bool IsInReach(const World& world, const Button& button);

private:
    static inline ProcessWide<Ref<Button>> focused;
    static inline ProcessWide<Ref<Button>> hovered;
    static inline ProcessWide<bool> isKeyTaken{false};
};
