#pragma once
// A piece of data or behaviour attached to one object; it lives and dies with that object. Each
// kind that a subsystem keeps a list of registers itself when attached and leaves when detached.

#include "engine/core/Object.h"

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;

protected:
    // Called once the component sits on its object, and when the object is being deleted.
    virtual void OnAttach(World& world) { (void)world; }
    virtual void OnDetach(World& world) { (void)world; }
    // The object stopped being active in the hierarchy.
    virtual void OnHierarchyDeactivated() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject = nullptr;
};
