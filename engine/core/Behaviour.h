#pragma once
// A component with hooks that the engine calls; each hook has an empty default, so a class
// overrides only what it uses. Awake runs once, when the object is first active (at once for an
// object created active); Start runs before the first Update; OnEnable/OnDisable follow
// active-in-hierarchy and the enabled flag. Deactivating or destroying the object stops every task
// that this behaviour started.

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskRunner.h"

class Behaviour : public Component, public TaskOwner {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Out of line: only the hook passes call these three, on behaviours that override them, and a
    // default the compiler can see would have it test for it before every call.
    virtual void Start();
    virtual void Update();
    virtual void FixedUpdate();
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool isPaused) { (void)isPaused; }
    // The first frame in which this object's trigger area and another's overlap.
    virtual void OnTriggerEnter2D(GameObject& other) { (void)other; }
    virtual void OnSceneLoaded() {}

    bool IsEnabled() const { return enabled; }
    // Disabled behaviours get no Update or FixedUpdate; their tasks keep running.
    void SetEnabled(bool value);
    // True while this behaviour's object is active in the hierarchy and it is enabled.
    bool IsActiveAndEnabled() const { return isLive; }

    // Runs the task's first step now and then once per frame; it belongs to this behaviour.
    // An inactive object cannot start tasks (logged, nothing runs).
    TaskHandle StartTask(Task task);
    void StopAllTasks();

protected:
    void OnAttach(World& world) override;
    void OnDetach(World& world) override;

private:
    friend class GameObject;
    friend class World;
    // The frame loop reads and sets the lifecycle flags.
    friend class Engine;
    bool enabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool isStarted = false;
    // Registration order in its world: the hook lists keep it.
    std::uint64_t sequence = 0;
};
