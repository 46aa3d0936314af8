#pragma once
// The play hints on the left and right half of the screen: each time the hint panel becomes active
// they slide in from the sides, stay five seconds of frame time and slide out, and the panel hides.
// A run that ends sooner takes them out the same way.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;

class Tutorial : public Behaviour {
public:
    Ref<GameObject> left;
    Ref<GameObject> right;

    void OnEnable() override;
    void Update() override;

private:
    TaskHandle showing;
    bool isLeaving = false;
    Task ShowHints();
    Task HideHints();
};
