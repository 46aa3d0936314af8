#pragma once
// The world and its frame loop. One frame, in this order:
//   input -> fixed steps -> starts -> per-frame updates -> stepped tasks -> trigger contacts
//   -> render -> end-of-frame tasks -> deferred destroys -> pending scene load
// Only one engine runs at a time; the class-wide facades (Time, Input, Prefs, SceneManager,
// Application, Screen) reach it through Engine::Current().

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MessageDispatch.h"
#include "engine/Physics2D.h"
#include "engine/Pictures.h"
#include "engine/TaskRunner.h"
#include "engine/Template.h"

class Behaviour;
class Collider2D;
class SettingsStore;
class Mixer;
class Renderer;
class ParticleSystem;
class Rigidbody;
struct OutsideServices;

class Engine {
public:
    // dataDir holds the settings store; it is created if missing.
    explicit Engine(const std::filesystem::path& dataDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // A new object, active, at the local origin of its parent.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Runs the template's recipe under the parent (local place kept) and names the clone after it.
    GameObject& Instantiate(const Template& recipe, Transform* parent = nullptr);
    // Destroys the object and its children at the end of this frame.
    void Destroy(GameObject& object);
    // Objects built while a scope is open get their hooks when the outermost scope closes.
    void BeginConstruction() { constructionDepth++; }
    void EndConstruction();
    bool IsConstructing() const { return constructionDepth > 0; }

    // Scene 0 and any other are built by a registered recipe.
    void RegisterScene(int index, std::function<void(Engine&)> build);
    // Replaces every object that does not survive loads at the end of this frame.
    void LoadScene(int index) { pendingScene = index; }
    // Loads at once (start-up, tests).
    void LoadSceneNow(int index);
    int ActiveScene() const { return activeScene; }

    // One frame with this real frame delta in seconds.
    void Step(float realDelta);
    // Application pause (true) or resume (false), dispatched at the next frame's input.
    void QueueApplicationPause(bool isPaused) { pendingPause.push_back(isPaused); }

    // The first object with this name, depth-first from the roots in creation order.
    GameObject* Find(std::string_view name, bool activeOnly = true) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

    SettingsStore& Settings() { return *settings; }
    Mixer& GetMixer() { return *mixer; }
    TaskRunner& Tasks() { return tasks; }
    Physics2D& Physics() { return physics; }
    Pictures& GetPictures() { return pictures; }

    // The shell's drawing backend; none in plain headless runs. An on-request renderer draws only the
    // frames that someone asked for with RequestDraw (headless runs, where drawing costs).
    void SetRenderer(Renderer* value, bool isOnRequest = false) {
        renderer = value;
        drawsOnRequest = isOnRequest;
    }
    Renderer* GetRenderer() const { return renderer; }
    // Asks that this frame be drawn (before the render pass), so its pixels can be read at its end.
    void RequestDraw() { isDrawRequested = true; }
    // Whether the last frame stepped was drawn.
    bool HasDrawnLastFrame() const { return hasDrawn; }
    // True when a device mixes audio; otherwise the engine advances the sources' state itself.
    void SetAudioDeviceOpen(bool open) { audioDeviceOpen = open; }

    // Outside services the shell fills in. Without a handler (headless runs, tests) an address is
    // logged and counted as "urlsLogged", and nothing outside the process is launched.
    std::function<void(std::string_view)> openUrl;
    // Messages by name and work posted by outside services, delivered between frames.
    MessageDispatch& Dispatch() { return dispatch; }
    // The phone-side services (ads, consent, analytics, the web) and what the game did with them.
    OutsideServices& GetServices() { return *services; }
    // Called by the shell after render with the frame's captured pixels, if requested.
    std::function<void()> onEndOfFrame;

    bool quitRequested = false;
    int targetFrameRate = 60;
    // Counters that the game and the report share (runs, deaths, ...).
    std::map<std::string, long long, std::less<>> counters;

    // Local date and time; tests may fix it.
    std::chrono::system_clock::time_point Now() const;
    void SetNowForTests(std::chrono::system_clock::time_point now) { fixedNow = now; }

private:
    friend class GameObject;

    void Register(Component& component);
    void Unregister(Component& component);
    void FlushConstruction();
    void DestroyNow(GameObject& object);
    void DestroySubtree(GameObject& object);
    void RunDestroys();
    void UnloadScene();
    void Compact();

    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Mixer> mixer;
    // Outlives every object: overlays of the services are objects that point back at them.
    std::unique_ptr<OutsideServices> services;
    TaskRunner tasks;
    Physics2D physics;
    Pictures pictures;
    Renderer* renderer = nullptr;
    bool drawsOnRequest = false;
    bool isDrawRequested = false;
    bool hasDrawn = false;
    bool audioDeviceOpen = false;
    MessageDispatch dispatch;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;
    std::vector<Rigidbody*> bodies;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<GameObject*> constructed;
    std::vector<GameObject*> destroyQueue;
    std::vector<bool> pendingPause;
    std::map<int, std::function<void(Engine&)>> scenes;
    int constructionDepth = 0;
    int pendingScene = -1;
    int activeScene = -1;
    bool needsCompact = false;
    float fixedAccumulator = 0;
    std::chrono::system_clock::time_point fixedNow{};
    Engine* previous = nullptr;
};

// Scene loading by index.
class SceneManager {
public:
    static void LoadScene(int index) { Engine::Current().LoadScene(index); }
    static int ActiveScene() { return Engine::Current().ActiveScene(); }
};

// Quitting, the target frame rate, opening web addresses.
class Application {
public:
    static void Quit() { Engine::Current().quitRequested = true; }
    static void SetTargetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
    static void OpenURL(std::string_view url);
};

// The size of the play area in pixels.
class Screen {
public:
    static inline int width = 540;
    static inline int height = 960;
};

// The settings store of the running engine.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Adds in the store itself (see SettingsStore::AddInt); returns the new value.
    static int AddInt(std::string_view key, int delta);
    // False while some value could not be written yet (a full disk) or the store is memory only.
    static bool IsSaved();

    // The writes made while one lives reach the disk together, in one transaction.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
    };
};

// Counts a named event in the engine's counters (reported by --report).
inline void CountEvent(std::string_view name, long long amount = 1) {
    if (Engine::HasCurrent()) {
        auto& counters = Engine::Current().counters;
        auto found = counters.find(name);
        if (found == counters.end()) found = counters.emplace(std::string(name), 0).first;
        found->second += amount;
    }
}
