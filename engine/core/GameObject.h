#pragma once
// A named object of the scene: tag, layer, its own active flag and active-in-hierarchy, a
// Transform and components. Objects are made and destroyed through their World; destroying is
// deferred to the end of the frame and takes the children along.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class World;
class Behaviour;

// Laid out for the frame. A moving object's frame reads its layer and active flags and its transform's
// world values: these come first, and an object starts on a cache line, so they take its first three
// lines rather than five spread over the object; names, components and bookkeeping follow.
class alignas(64) GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    int layer = 0;

private:
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool survivesLoads = false;
    bool destroyRequested = false;
    // Built inside an open construction scope: hooks wait until the scope closes.
    bool hooksPending = false;
    std::uint32_t recipe = 0;

public:
    Transform transform;
    std::string name;
    std::string tag;

    World& GetWorld() const { return *world; }
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Runs activation or deactivation hooks on every object below whose active-in-hierarchy changes.
    void SetActive(bool value);
    // Keeps the object (and its children) when another scene loads.
    void DontDestroyOnLoad() { survivesLoads = true; }
    bool SurvivesLoads() const { return survivesLoads; }
    // Its place among the world's objects in creation order (renumbered as objects go, order kept).
    std::size_t CreationRank() const { return worldIndex; }
    // The id of the template this object was cloned from (Template::id); 0 when it was not cloned.
    std::uint32_t RecipeId() const { return recipe; }

    // The object owns its components and deletes them with itself.
    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, ComponentKinds::KindOf<T>(), ComponentKinds::HooksOf<T>());
        return *component;
    }

    // The first component that is a T (its kind or one derived from it).
    template <typename T> T* GetComponent() const {
        for (Component* component : components)
            if (T* found = ComponentCast<T>(component)) return found;
        return nullptr;
    }

    // This object's component or the first found depth-first below it.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform.Children())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (Component* component : components)
            if (T* found = ComponentCast<T>(component)) out.push_back(found);
        for (Transform* child : transform.Children())
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
    }

    const std::vector<Component*>& Components() const { return components; }

    // The first object of this name below this one, depth-first (this one included).
    GameObject* FindInChildren(std::string_view childName, bool includeInactive = true);

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;

    void Attach(Component* component, std::uint32_t kind, std::uint32_t hooks);
    void OnParentChanged();
    void PropagateActive(bool parentActive);
    // Brings each behaviour's hooks in line with the object's state.
    void RefreshBehaviours();

    World* world;
    // Owned: deleted in ~GameObject, in the order they were added.
    std::vector<Component*> components;
    std::size_t worldIndex = 0;
};
