#pragma once
// The objects of the running game: creating, cloning, finding and destroying them, construction
// scopes, the live behaviours, the stepped tasks and scene loads. The engine is a world with a
// frame loop; everything below the engine reaches its world through this class.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HookList.h"
#include "engine/core/Systems.h"
#include "engine/core/Template.h"
#include "engine/tasks/TaskRunner.h"

class Behaviour;

class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running engine.
    static World& Current();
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

    // Replaces every object that does not survive loads at the end of this frame.
    void LoadScene(int index) { pendingScene = index; }
    // Loads at once (start-up, tests).
    void LoadSceneNow(int index);
    int ActiveScene() const { return activeScene; }

    // The first object with this name, depth-first from the roots in creation order.
    GameObject* Find(std::string_view name, bool activeOnly = true) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

    TaskRunner& Tasks() { return tasks; }
    // The subsystem of this type (physics, mixer, pictures, ...).
    template <typename T> T& Get() const { return systems.Get<T>(); }
    template <typename T> T* Find() const { return systems.Find<T>(); }

protected:
    // Scene recipes live with the owner of the world.
    virtual bool HasScene(int index) const = 0;
    virtual void BuildScene(int index) = 0;

    // The behaviours in registration order; destroyed ones read as nullptr until compacted.
    const std::vector<Behaviour*>& Behaviours() const { return behaviours; }
    // Started live behaviours that override Update / FixedUpdate, and live ones that have not started
    // yet, each in registration order: a pass calls every entry of its list.
    HookList& Updates() { return updates; }
    HookList& FixedUpdates() { return fixedUpdates; }
    HookList& Starting() { return starting; }
    // Marks a live behaviour started (it leaves the starting list for its update lists).
    void MarkStarted(Behaviour& behaviour);
    void RunDestroys();
    // Loads the scene requested during the frame, if any.
    void RunPendingLoad();
    // Destroys every object, survivors of loads too (the owner's destructor calls it).
    void TearDown();

    Systems systems;

private:
    friend class Behaviour;
    friend class GameObject;

    void AddBehaviour(Behaviour& behaviour);
    void RemoveBehaviour(Behaviour& behaviour);
    // Sets the behaviour's live flag and keeps the hook lists in step with it.
    void SetLive(Behaviour& behaviour, bool isLive);
    // Adds the started behaviour to, or takes it off, the update lists of the hooks it overrides.
    void JoinUpdates(Behaviour& behaviour, bool isJoining);
    void FlushConstruction();
    void DestroyNow(GameObject& object);
    void DestroySubtree(GameObject& object);
    void UnloadScene();
    void Compact();

    TaskRunner tasks;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;
    HookList updates;
    HookList fixedUpdates;
    HookList starting;
    std::uint64_t nextSequence = 0;
    std::vector<GameObject*> constructed;
    std::vector<GameObject*> destroyQueue;
    // Scratch of DestroyNow, kept so destroying allocates nothing once warm.
    std::vector<GameObject*> doomed;
    std::vector<Transform*> walk;
    std::vector<std::unique_ptr<GameObject>> dying;
    int constructionDepth = 0;
    int pendingScene = -1;
    int activeScene = -1;
    bool needsCompact = false;
    World* previous = nullptr;
};

// Scene loading by index.
class SceneManager {
public:
    static void LoadScene(int index) { World::Current().LoadScene(index); }
    static int ActiveScene() { return World::Current().ActiveScene(); }
};
