#pragma once
// Keeps one copy of its object across scene loads: the first becomes Instance and survives loads,
// and every later copy (the one a reloaded scene brings) destroys itself.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class DontDestroy : public Behaviour {
public:
    static inline ProcessWide<Ref<DontDestroy>> Instance;
    void Awake() override;
};
