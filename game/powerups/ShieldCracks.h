#pragma once
// The shield's wear, seen: one crack over the bubble for each hit it has absorbed, so a player sees how much it
// still takes. It follows the shield's hit count; a new shield starts whole.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;

class ShieldCracks : public Behaviour {
public:
    // Shown in order, one per absorbed hit; hits past the last crack show them all.
    std::vector<Ref<GameObject>> cracks;

    void OnEnable() override;
    void Update() override;

private:
    static constexpr int UNKNOWN = -1;
    int shown = UNKNOWN;
};
