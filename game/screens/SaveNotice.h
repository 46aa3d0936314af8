#pragma once
// A small notice shown while the player's progress cannot be saved (a full disk, a store that cannot
// be written): it blocks nothing, takes no touches, and goes away by itself once the store has
// written every pending value again.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;

class SaveNotice : public Behaviour {
public:
    // The notice itself, shown only while something is not saved.
    Ref<GameObject> notice;

    void Update() override;
};
