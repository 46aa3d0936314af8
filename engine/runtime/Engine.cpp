#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/Services.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/tasks/Time.h"
#include "engine/ui/UIFocus.h"

namespace {
// More fixed steps than this in one frame means the frame was a stall; the rest is dropped.
constexpr int MAX_FIXED_STEPS = 20;
} // namespace

Engine::Engine(const std::filesystem::path& dataDir) {
    Time::Reset();
    Input::Reset();
    Camera::main = nullptr;
    settings = std::make_unique<SettingsStore>(dataDir / SETTINGS_FILE);
    previousStore = Prefs::Use(settings.get());
    mixer = std::make_unique<Mixer>();
    services = std::make_unique<OutsideServices>();
    systems.Provide(*mixer);
    systems.Provide(physics);
    systems.Provide(pictures);
    systems.Provide(particleSystems);
    systems.Provide(spriteRenderers);
    systems.Provide(*settings);
    systems.Provide(ui);
    systems.Provide(static_cast<AppServices&>(*this));
    systems.Provide(*services);
    systems.Provide(dispatch);
    systems.Provide(capture);
}

Engine::~Engine() {
    // Objects go first: their components give back mixer voices and tasks.
    TearDown();
    settings->Close();
    Prefs::Use(previousStore);
}

void Engine::RegisterScene(int index, std::function<void(Engine&)> build) {
    scenes[index] = std::move(build);
}

void Engine::Step(float realDelta) {
    Time::unscaledDeltaTime = std::clamp(realDelta, 0.0f, Time::MAX_DELTA);
    Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::frameCount++;
    // Waits begun anywhere in this frame, before the task pass too, count from the next frame.
    Tasks().BeginFrame(Time::frameCount);
    // Values a full disk held back are retried every few seconds of real time.
    settings->Tick(Time::unscaledDeltaTime);
    const auto& registered = Behaviours();

    // What outside services sent since the last frame.
    dispatch.Deliver(*this);

    // Input.
    Input::BeginFrame();
    for (std::size_t p = 0; p < pendingPause.size(); ++p) {
        bool isPaused = pendingPause[p];
        for (std::size_t i = 0; i < registered.size(); ++i)
            if (Behaviour* behaviour = registered[i];
                behaviour && behaviour->isLive && (behaviour->Hooks() & ComponentKinds::HOOK_APPLICATION_PAUSE))
                behaviour->OnApplicationPause(isPaused);
    }
    pendingPause.clear();
    ui.ProcessPointer(*this);
    UIFocus::Process(*this);

    // Fixed steps, on scaled time.
    fixedAccumulator += Time::deltaTime;
    int steps = 0;
    while (fixedAccumulator >= Time::fixedDeltaTime && steps < MAX_FIXED_STEPS) {
        fixedAccumulator -= Time::fixedDeltaTime;
        steps++;
        physics.ApplyPendingMoves();
        FixedUpdates().Run([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
    }
    if (steps == MAX_FIXED_STEPS) fixedAccumulator = 0;

    // Starts, then updates; behaviours added during updates start next frame. Each pass visits only
    // the live behaviours that need it, in registration order.
    Starting().Run([this](Behaviour& behaviour) {
        MarkStarted(behaviour);
        if (behaviour.Hooks() & ComponentKinds::HOOK_START) behaviour.Start();
    });
    Updates().Run([](Behaviour& behaviour) { behaviour.Update(); });

    Tasks().StepFrame(Time::frameCount, Time::deltaTime);

    particleSystems.Simulate(Time::deltaTime, Time::unscaledDeltaTime);
    if (!audioDeviceOpen) mixer->Advance(Time::unscaledDeltaTime);

    physics.ReportContacts();

    capture.hasDrawn = renderer && (!capture.drawsOnRequest || capture.isDrawRequested);
    capture.isDrawRequested = false;
    if (capture.hasDrawn) {
        drawListBuilder.Build(*this, drawList);
        renderer->Render(drawList);
    }
    if (onEndOfFrame) onEndOfFrame();

    Tasks().StepEndOfFrame();
    RunDestroys();
    RunPendingLoad();
}
