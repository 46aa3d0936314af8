/*
 * Keeps each object's active-in-hierarchy flag and its behaviours' hooks in step with the tree. A
 * change of the object's own flag or of its parent goes through PropagateActive, which tells the
 * components, runs RefreshBehaviours and then descends to the children. Attaching a component or
 * enabling a behaviour goes to RefreshBehaviours directly. While hooksPending is set these callers
 * skip it, so flags still change but Awake, OnEnable and OnDisable wait.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

GameObject::GameObject(World& owner, std::string objectName)
    : transform(*this), name(std::move(objectName)), world(&owner) {
}

GameObject::~GameObject() {
    for (Component* component : components)
        delete component;
}

void GameObject::Attach(Component* component, std::uint32_t kind, std::uint32_t hooks) {
    component->gameObject = this;
    component->attachedTransform = &transform;
    component->kind = kind;
    component->hooks = hooks;
    try {
        components.push_back(component);
    } catch (...) {
        // The list did not take the component, so the destructor would never delete it. OnAttach
        // has not run yet, so there is no registration to undo.
        delete component;
        throw;
    }
    component->OnAttach(*world);
    if (!hooksPending) RefreshBehaviours();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Transform* parent = transform.Parent();
    PropagateActive(parent ? parent->GetGameObject().activeInHierarchy : true);
}

void GameObject::OnParentChanged() {
    Transform* parent = transform.Parent();
    PropagateActive(parent ? parent->GetGameObject().activeInHierarchy : true);
}

void GameObject::PropagateActive(bool parentActive) {
    bool now = activeSelf && parentActive;
    // No change here means none below, so the walk stops: with this object off by its own flag,
    // switching its parent on leaves the subtree untouched.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (auto& component : components) {
        if (now)
            component->OnHierarchyActivated();
        else
            component->OnHierarchyDeactivated();
    }
    if (!hooksPending) RefreshBehaviours();
    // Hooks may re-parent or add children: a child that left moves the next one to its index, so
    // step on only past a child still in place (visiting one twice is harmless).
    const auto& children = transform.Children();
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        // Reads the flag afresh instead of passing now, since a hook above may have switched this
        // object again.
        child->GetGameObject().PropagateActive(activeInHierarchy);
        if (i < children.size() && children[i] == child) ++i;
    }
}

void GameObject::RefreshBehaviours() {
    // Goes by index and reads the size each round, since a hook may add components and move the
    // vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = ComponentCast<Behaviour>(components[i]);
        if (!behaviour) continue;
        if (activeInHierarchy && !behaviour->isAwake) {
            // Set before the call, so a refresh nested inside Awake does not run it again.
            behaviour->isAwake = true;
            behaviour->Awake();
        }
        // Awake may have changed the state: read it again.
        bool shouldLive = activeInHierarchy && behaviour->enabled && !destroyRequested;
        if (shouldLive && !behaviour->isLive) {
            world->SetLive(*behaviour, true);
            behaviour->OnEnable();
        } else if (!shouldLive && behaviour->isLive) {
            world->SetLive(*behaviour, false);
            behaviour->OnDisable();
        }
        if (!activeInHierarchy) behaviour->StopAllTasks();
    }
}

GameObject* GameObject::FindInChildren(std::string_view childName, bool includeInactive) {
    // Returns before looking at the children, so an inactive object also hides everything below
    // it.
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (name == childName) return this;
    for (Transform* child : transform.Children())
        if (GameObject* found = child->GetGameObject().FindInChildren(childName, includeInactive)) return found;
    return nullptr;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!GetGameObject().hooksPending) GetGameObject().RefreshBehaviours();
}

TaskHandle Behaviour::StartTask(Task task) {
    if (!GetGameObject().ActiveInHierarchy()) {
        Debug::Log("Task: cannot start a task on inactive object " + GetGameObject().name);
        return {};
    }
    return GetGameObject().GetWorld().Tasks().Start(std::move(task), this);
}

void Behaviour::StopAllTasks() {
    if (OwnsTasks()) GetGameObject().GetWorld().Tasks().StopOwnedBy(this);
}

void Behaviour::OnAttach(World& world) {
    world.AddBehaviour(*this);
}

void Behaviour::OnDetach(World& world) {
    world.RemoveBehaviour(*this);
}
