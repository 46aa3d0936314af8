#pragma once
// The shield around the box. Switching its object on starts shield mode: the hit count restarts
// and the shield's parts pop in. Hits are counted by the box's contact routine, which breaks the
// shield once the count passes the level's limit. The mode and the count are process-wide, so the
// run controller ends them with every run.

#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Transform;

class Shield : public Behaviour {
public:
    static constexpr float POP_IN_TIME = 0.2f;

    // Block hits are absorbed; lives for the process.
    static inline ProcessWide<bool> isInShieldMode = false;
    // 1 plus the hits absorbed since the shield went up; lives for the process.
    static inline ProcessWide<int> currentHit = 0;

    // The parts of the shield's picture, popped in when the shield goes up.
    std::vector<Ref<Transform>> shields;

    void OnEnable() override;
};
