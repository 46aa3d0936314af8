#pragma once
// The per-frame hook of a desktop stand-in: an object that survives scene loads and calls the
// stand-in once a frame, to deliver its notifications between frames and run its timers.

#include <functional>

#include "engine/core/Behaviour.h"

class ServiceTicker : public Behaviour {
public:
    std::function<void()> tick;
    void Update() override {
        if (tick) tick();
    }
};
