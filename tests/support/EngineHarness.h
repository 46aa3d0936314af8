#pragma once
// A headless engine on a temporary data folder, stepped by hand: the base of every test that
// runs engine or game code. Screen positions are given in 0..1 of the play area.

#include <gtest/gtest.h>

#include "engine/base/ProcessWide.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "engine/tasks/Time.h"
#include "tests/support/TempDir.h"

// Runs before the engine is built, so every test starts from a fresh process's values, the random
// generator's state included: what a test sees never depends on the tests that ran before it.
struct FreshProcessState {
    FreshProcessState() { ResetProcessWide(); }
};

class EngineHarness : private FreshProcessState {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    EngineHarness() : engine(std::make_unique<Engine>(dir.Path())) {
        Screen::width = 540;
        Screen::height = 960;
    }

    // Steps frames of the given real length.
    void Step(int frames = 1, float delta = FRAME) {
        for (int i = 0; i < frames; ++i)
            engine->Step(delta);
    }
    // Steps until the condition holds or the frame budget runs out; returns whether it held.
    template <typename Condition> bool StepUntil(Condition condition, int maxFrames = 600, float delta = FRAME) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine->Step(delta);
        }
        return condition();
    }

    static Vector2 ToScreen(float x, float y) {
        return {x * static_cast<float>(Screen::width), y * static_cast<float>(Screen::height)};
    }
    void Press(float x, float y) { Input::QueuePointerDown(ToScreen(x, y)); }
    void Release(float x, float y) { Input::QueuePointerUp(ToScreen(x, y)); }
    void Back() { Input::QueueBack(); }
    void AppPause(bool isPaused) { engine->QueueApplicationPause(isPaused); }

    // Throws the engine away and starts another on the same data folder (a new process).
    void Restart() {
        engine.reset();
        engine = std::make_unique<Engine>(dir.Path());
    }

    TempDir dir;
    std::unique_ptr<Engine> engine;
};
