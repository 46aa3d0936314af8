#pragma once
// The world and its frame loop. One frame, in this order:
//   input -> fixed steps -> starts -> per-frame updates -> stepped tasks -> trigger contacts
//   -> render -> end-of-frame tasks -> deferred destroys -> pending scene load
// Only one engine runs at a time. The engine owns the subsystems and makes them current; a game
// file includes the facade it uses (Time, Input, Prefs, SceneManager, Application, Screen), not
// this header, which is for the shell, content that builds scenes, and tests.

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Function.h"
#include "engine/core/MessageDispatch.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/DrawListBuilder.h"
#include "engine/services/Application.h"
#include "engine/ui/UISystem.h"

class SettingsStore;
class Mixer;
class Renderer;
struct OutsideServices;

// The engine also offers the application services (counters, quit, the clock) that its shell reads.
class Engine : public World, public AppServices {
public:
    // The settings store's file in the data folder.
    static constexpr const char* SETTINGS_FILE = "settings.db";

    // dataDir holds the settings store; it is created if missing.
    explicit Engine(const std::filesystem::path& dataDir);
    ~Engine() override;

    static Engine& Current() { return static_cast<Engine&>(World::Current()); }
    static bool HasCurrent() { return World::HasCurrent(); }

    // Scene 0 and any other are built by a registered recipe.
    void RegisterScene(int index, std::function<void(Engine&)> build);

    // One frame with this real frame delta in seconds.
    void Step(float realDelta);
    // Application pause (true) or resume (false), dispatched at the next frame's input.
    void QueueApplicationPause(bool isPaused) { pendingPause.push_back(isPaused); }

    SettingsStore& Settings() { return *settings; }
    Mixer& GetMixer() { return *mixer; }
    Physics2D& Physics() { return physics; }
    Pictures& GetPictures() { return pictures; }
    UISystem& UI() { return ui; }
    // The phone-side services (ads, consent, analytics, the web) and what the game did with them.
    OutsideServices& Services() { return *services; }
    // Messages by name and work posted by outside services, delivered between frames.
    MessageDispatch& Dispatch() { return dispatch; }

    // The shell's drawing backend; none in plain headless runs. An on-request renderer draws only the
    // frames someone asked for with RequestDraw (headless runs, where drawing costs).
    void SetRenderer(Renderer* value, bool isOnRequest = false) {
        renderer = value;
        capture.renderer = value;
        capture.drawsOnRequest = isOnRequest;
    }
    Renderer* GetRenderer() const { return renderer; }
    // Asks that this frame be drawn (before the render pass), so its pixels can be read at its end.
    void RequestDraw() { capture.RequestDraw(); }
    // Whether the last frame stepped was drawn.
    bool HasDrawnLastFrame() const { return capture.hasDrawn; }
    // True when a device mixes audio; otherwise the engine advances the sources' state itself.
    void SetAudioDeviceOpen(bool open) { audioDeviceOpen = open; }
    // Fills the list with what this frame draws.
    void BuildDrawList(DrawList& list) { drawListBuilder.Build(*this, list); }

    // Called by the shell after render with the frame's captured pixels, if requested.
    std::function<void()> onEndOfFrame;

private:
    bool HasScene(int index) const override { return scenes.contains(index); }
    void BuildScene(int index) override { scenes.at(index)(*this); }

    std::unique_ptr<SettingsStore> settings;
    SettingsStore* previousStore = nullptr;
    std::unique_ptr<Mixer> mixer;
    // Outlives every object: overlays of the services are objects that point back at them.
    std::unique_ptr<OutsideServices> services;
    MessageDispatch dispatch;
    FrameCapture capture;
    Physics2D physics;
    Pictures pictures;
    ParticleSystems particleSystems;
    SpriteRenderers spriteRenderers;
    UISystem ui;
    DrawListBuilder drawListBuilder;
    DrawList drawList;
    Renderer* renderer = nullptr;
    bool audioDeviceOpen = false;

    std::vector<bool> pendingPause;
    std::map<int, std::function<void(Engine&)>> scenes;
    float fixedAccumulator = 0;
};

// A template whose recipe builds with the engine itself (content's recipes use its pictures and
// physics): build is called with the engine that clones the template.
template <typename Build> Template Recipe(std::string name, Build build) {
    return {std::move(name),
            [build = std::move(build)](World& world) -> GameObject& { return build(static_cast<Engine&>(world)); }};
}
