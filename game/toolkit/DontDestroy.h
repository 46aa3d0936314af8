#pragma once
// Keeps one copy of its object across scene loads: the first becomes Instance and survives loads,
// and every later copy (the one a reloaded scene brings) destroys itself.

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ProcessWide.h"

class DontDestroy : public Behaviour {
public:
    static inline ProcessWide<Ref<DontDestroy>> Instance;
    void Awake() override;
};
