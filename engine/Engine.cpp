/*
 * Owns every object, drives the frame, and serves the class-wide facades through one
 * current-engine pointer. Components are held in raw-pointer lists by kind, which Register fills
 * and Unregister empties, so a component must be unregistered before it is deleted. Objects made
 * inside a construction scope wait for the outermost scope to close before their hooks run.
 * Destroy only marks and queues an object; RunDestroys deletes it later, which Step does after its
 * passes over the world. Loading a scene combines these: unload the old roots, build in one scope,
 * then notify the awake behaviours.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/DrawList.h"
#include "engine/Effects.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/UIFocus.h"
#include "engine/UISystem.h"
#include "engine/audio/Mixer.h"
#include "engine/services/Services.h"

namespace {
Engine* currentEngine = nullptr;
// More fixed steps than this in one frame means the frame was a stall; the rest is dropped.
constexpr int MAX_FIXED_STEPS = 20;
} // namespace

// Remembers the engine that was current so the destructor can put it back. The resets are needed
// because time, input, focus, scrolling and the main camera are class-wide and would otherwise
// carry over from an earlier engine.
Engine::Engine(const std::filesystem::path& dataDir) : previous(currentEngine) {
    currentEngine = this;
    Time::Reset();
    Input::Reset();
    UIFocus::Reset();
    ScrollRect::Reset();
    Camera::main = nullptr;
    settings = std::make_unique<SettingsStore>(dataDir / "settings.db");
    mixer = std::make_unique<Mixer>();
    services = std::make_unique<Services>();
}

Engine::~Engine() {
    // Objects go first: their components give back mixer voices and tasks.
    UnloadScene();
    // Survivors of loads go the same way; a destruction hook that builds objects makes another pass.
    constexpr int MAX_TEARDOWN_PASSES = 8;
    // Only roots are queued, since DestroyNow takes their children along. The pass limit ends
    // teardown even if hooks keep building objects; what is left after eight passes is dropped by
    // the clear below without going through DestroyNow.
    for (int pass = 0; pass < MAX_TEARDOWN_PASSES && !objects.empty(); ++pass) {
        for (const auto& object : objects)
            if (!object->transform.Parent()) Destroy(*object);
        RunDestroys();
    }
    objects.clear();
    behaviours.clear();
    settings->Close();
    // Restored only after the objects are gone, because component destructors such as
    // AudioSource's still reach the mixer through Current().
    currentEngine = previous;
}

Engine& Engine::Current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

bool Engine::HasCurrent() {
    return currentEngine != nullptr;
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    // The object's slot in objects, taken before the push so that it equals the new last index.
    // DestroyNow uses it to find the owning pointer without a search.
    created.engineIndex = objects.size();
    objects.push_back(std::move(object));
    if (parent) {
        created.transform.SetParent(parent, false);
    }
    // Inside a construction scope the hooks are held back, so a recipe can finish adding and
    // setting up components before any of them wakes.
    if (IsConstructing()) {
        created.hooksPending = true;
        constructed.push_back(&created);
    }
    return created;
}

GameObject& Engine::Instantiate(const Template& recipe, Transform* parent) {
    // The scope stays open until the clone has its name and parent, so its hooks see both. Within
    // an outer scope they wait for that one to close.
    BeginConstruction();
    GameObject& clone = recipe.build(*this);
    clone.name = recipe.name;
    if (parent) clone.transform.SetParent(parent, false);
    EndConstruction();
    return clone;
}

void Engine::EndConstruction() {
    assert(constructionDepth > 0 && "EndConstruction without BeginConstruction");
    if (--constructionDepth == 0) FlushConstruction();
}

void Engine::FlushConstruction() {
    // Hooks may build more objects; those join the list and are flushed in the same pass.
    for (std::size_t i = 0; i < constructed.size(); ++i) {
        GameObject* object = constructed[i];
        object->hooksPending = false;
        // An object already marked for destruction while it was being built never gets its hooks.
        if (object->destroyRequested) continue;
        object->RefreshBehaviours();
    }
    constructed.clear();
}

// A component goes into the first list that matches; other kinds, such as audio sources, are not
// listed. The camera registered last becomes the main one.
void Engine::Register(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component))
        behaviours.push_back(behaviour);
    else if (auto* collider = dynamic_cast<Collider2D*>(&component))
        physics.Add(collider);
    else if (auto* body = dynamic_cast<Rigidbody*>(&component))
        bodies.push_back(body);
    else if (auto* particles = dynamic_cast<ParticleSystem*>(&component))
        particleSystems.push_back(particles);
    else if (auto* camera = dynamic_cast<Camera*>(&component))
        Camera::main = camera;
}

void Engine::Unregister(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        // The slot is set to null instead of erased because loops walk this list by index while
        // hooks run, and erasing would shift entries past them. Those loops test for null, and
        // Compact closes the gaps later.
        std::replace(behaviours.begin(), behaviours.end(), behaviour, static_cast<Behaviour*>(nullptr));
        needsCompact = true;
    } else if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        physics.Remove(collider);
    } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
        bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end());
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
        particleSystems.erase(std::remove(particleSystems.begin(), particleSystems.end(), particles),
                              particleSystems.end());
    }
}

void Engine::Destroy(GameObject& object) {
    // A repeated request does nothing, so an object is queued at most once.
    if (object.destroyRequested) return;
    object.destroyRequested = true;
    destroyQueue.push_back(&object);
}

void Engine::RunDestroys() {
    // Destroying may queue more (OnDestroy handlers): take turns until the queue is empty.
    while (!destroyQueue.empty()) {
        GameObject* object = destroyQueue.back();
        destroyQueue.pop_back();
        DestroyNow(*object);
    }
    if (needsCompact) Compact();
}

void Engine::DestroyNow(GameObject& object) {
    // Deactivation hooks first, for the whole tree, then destruction hooks, children first.
    object.destroyRequested = true;
    if (object.activeInHierarchy) {
        // Hooks run while the tree is still linked and registered, so they can still reach
        // parents, children and components.
        object.activeSelf = false;
        object.PropagateActive(false);
    }
    DestroySubtree(object);
    // The buffers are static to reuse their memory between calls. They are touched only after the
    // hooks in DestroySubtree have returned.
    static std::vector<GameObject*> doomed;
    static std::vector<Transform*> stack;
    doomed.clear();
    stack.assign(1, &object.transform);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        doomed.push_back(&t->GetGameObject());
        for (Transform* child : t->Children())
            stack.push_back(child);
    }
    // Parents come before their children in the list; unlink all, then delete.
    for (GameObject* gone : doomed)
        gone->transform.Unlink();
    static std::vector<std::unique_ptr<GameObject>> dying;
    dying.clear();
    for (GameObject* gone : doomed) {
        for (auto& component : gone->components)
            Unregister(*component);
        std::erase(constructed, gone);
        // A descendant queued on its own goes here with its parent.
        std::erase(destroyQueue, gone);
        // Moving the owner out leaves a null slot and keeps the object alive until the lists are
        // consistent again; its destructor runs at the final clear.
        dying.push_back(std::move(objects[gone->engineIndex]));
    }
    // Close the gaps in place: roots are found, and equal sorting orders drawn, in creation order.
    std::erase(objects, nullptr);
    // Slots after a gap have moved, so indexes are renumbered. With A, B, C, D and B dying, slot 1
    // is erased and C goes from index 2 to 1, D from 3 to 2.
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->engineIndex = i;
    dying.clear();
}

void Engine::DestroySubtree(GameObject& object) {
    // As in PropagateActive: a child leaving in its hook must not make the next one skipped.
    const auto& children = object.transform.Children();
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        DestroySubtree(child->GetGameObject());
        // Advances only if the same child is still in this slot. If child 0 of two leaves its
        // parent in a hook, the second slides into slot 0 and is visited next.
        if (i < children.size() && children[i] == child) ++i;
    }
    // Descendants are marked too, so a later Destroy call on one of them from a hook is ignored
    // instead of queuing an object about to be deleted.
    object.destroyRequested = true;
    for (auto& component : object.components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            behaviour->StopAllTasks();
            // OnDestroy is only for behaviours that woke, and clearing the flag first keeps it to
            // one call. Tasks are stopped again afterwards because OnDestroy may have started new
            // ones.
            if (behaviour->isAwake) {
                behaviour->isAwake = false;
                behaviour->OnDestroy();
                behaviour->StopAllTasks();
            }
        }
    }
}

void Engine::Compact() {
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
    needsCompact = false;
}

void Engine::RegisterScene(int index, std::function<void(Engine&)> build) {
    scenes[index] = std::move(build);
}

void Engine::UnloadScene() {
    // Destroy only queues, so the list does not change during this loop. Children follow their
    // root, whatever their own survivesLoads says.
    for (const auto& object : objects)
        if (!object->transform.Parent() && !object->survivesLoads) Destroy(*object);
    RunDestroys();
}

void Engine::LoadSceneNow(int index) {
    auto found = scenes.find(index);
    // An unknown index is logged and leaves the present scene untouched, as the check comes before
    // the unload.
    if (found == scenes.end()) {
        Debug::Log("Scene: no scene " + std::to_string(index));
        return;
    }
    UnloadScene();
    // Set before the build, so the recipe and the hooks already read the new index.
    activeScene = index;
    BeginConstruction();
    found->second(*this);
    EndConstruction();
    // Reaches survivors of the load as well as new behaviours, and needs only isAwake, not isLive.
    // The index loop tolerates handlers that add behaviours.
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->isAwake) behaviour->OnSceneLoaded();
}

void Engine::Step(float realDelta) {
    // A negative delta becomes 0 and a long one is capped. Scaled time derives from the capped
    // value, so a time scale of 0 freezes deltaTime while unscaled time runs on.
    Time::unscaledDeltaTime = std::clamp(realDelta, 0.0f, Time::MAX_DELTA);
    Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::frameCount++;
    // Waits begun anywhere in this frame, before the task pass too, count from the next frame.
    tasks.BeginFrame(Time::frameCount);
    // Values a full disk held back are retried every few seconds of real time.
    settings->Tick(Time::unscaledDeltaTime);

    // Input.
    Input::BeginFrame();
    // Both loops go by index because a handler may queue another pause change or add behaviours;
    // such a change is delivered in this same pass.
    for (std::size_t p = 0; p < pendingPause.size(); ++p) {
        bool isPaused = pendingPause[p];
        for (std::size_t i = 0; i < behaviours.size(); ++i)
            if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->isLive)
                behaviour->OnApplicationPause(isPaused);
    }
    pendingPause.clear();
    UISystem::ProcessPointer(*this);
    UIFocus::Process(*this);

    // Fixed steps, on scaled time.
    fixedAccumulator += Time::deltaTime;
    // Time that does not fill a step is carried over. If the step were 0.02 s with 0.05 s
    // gathered, two steps would run and 0.01 s would wait for the next frame.
    int steps = 0;
    while (fixedAccumulator >= Time::fixedDeltaTime && steps < MAX_FIXED_STEPS) {
        fixedAccumulator -= Time::fixedDeltaTime;
        steps++;
        // Pending moves land before FixedUpdate, so a move requested in FixedUpdate takes effect
        // at the next fixed step.
        for (Rigidbody* body : bodies) {
            if (body->hasPendingMove) {
                body->GetTransform().SetPosition(body->pendingPosition);
                body->hasPendingMove = false;
            }
        }
        for (std::size_t i = 0; i < behaviours.size(); ++i)
            if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->isLive && behaviour->isStarted)
                behaviour->FixedUpdate();
    }
    if (steps == MAX_FIXED_STEPS) fixedAccumulator = 0;

    // Starts, then updates; behaviours added during updates start next frame.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        // The size is read afresh each time round, so a live behaviour added by another's Start is
        // started in this pass and updated this frame.
        Behaviour* behaviour = behaviours[i];
        if (behaviour && behaviour->isLive && !behaviour->isStarted) {
            behaviour->isStarted = true;
            behaviour->Start();
        }
    }
    std::size_t updating = behaviours.size();
    for (std::size_t i = 0; i < updating; ++i)
        if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->isLive && behaviour->isStarted)
            behaviour->Update();

    tasks.StepFrame(Time::frameCount, Time::deltaTime);

    // A burst on an inactive object holds still (it is not drawn either).
    for (ParticleSystem* system : particleSystems)
        if (system->GetGameObject().ActiveInHierarchy())
            system->Simulate(system->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    // Uses unscaled time, so sounds move on even when the time scale is 0.
    if (!audioDeviceOpen) mixer->Advance(Time::unscaledDeltaTime);

    physics.ReportContacts();

    if (renderer) {
        static DrawList list;
        UISystem::BuildDrawList(*this, list);
        renderer->Render(list);
    }
    if (onEndOfFrame) onEndOfFrame();

    tasks.StepEndOfFrame();
    RunDestroys();
    if (pendingScene >= 0) {
        int index = pendingScene;
        // Cleared before the load, so a LoadScene call made by the new scene's hooks is kept for
        // the end of the next frame. Of several requests in one frame, the last wins.
        pendingScene = -1;
        LoadSceneNow(index);
    }
}

GameObject* Engine::Find(std::string_view name, bool activeOnly) const {
    for (const auto& object : objects) {
        // Children are skipped here because FindInChildren reaches them from their root.
        if (object->transform.Parent()) continue;
        if (GameObject* found = object->FindInChildren(name, !activeOnly)) return found;
    }
    return nullptr;
}

std::chrono::system_clock::time_point Engine::Now() const {
    // The clock's epoch stands for "not fixed", so fixing the time to exactly that moment still
    // gives the real clock.
    return fixedNow == std::chrono::system_clock::time_point{} ? std::chrono::system_clock::now() : fixedNow;
}

void Application::OpenURL(std::string_view url) {
    Engine& engine = Engine::Current();
    // With a handler set, the address is neither logged nor counted.
    if (engine.openUrl) {
        engine.openUrl(url);
        return;
    }
    Debug::Log("Application: open " + std::string(url) + " (not launched here)");
    CountEvent("urlsLogged");
}

// Like the other Prefs calls, this needs a running engine, since Current() asserts that there is
// one.
int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Engine::Current().Settings().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Engine::Current().Settings().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::Current().Settings().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) {
    Engine::Current().Settings().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Engine::Current().Settings().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Engine::Current().Settings().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Engine::Current().Settings().HasKey(key);
}
int Prefs::AddInt(std::string_view key, int delta) {
    return Engine::Current().Settings().AddInt(key, delta);
}
bool Prefs::IsSaved() {
    return Engine::Current().Settings().IsSaved();
}
// Constructor and destructor each look up the current engine, so a group must end while the engine
// it began on is still current; otherwise BeginGroup and EndGroup would reach different stores.
Prefs::Group::Group() {
    Engine::Current().Settings().BeginGroup();
}
Prefs::Group::~Group() {
    Engine::Current().Settings().EndGroup();
}
void Prefs::DeleteKey(std::string_view key) {
    Engine::Current().Settings().DeleteKey(key);
}
