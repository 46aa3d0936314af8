#pragma once
// A piece of data or behaviour attached to one object; it lives and dies with that object. Each
// kind that a subsystem keeps a list of registers itself when attached and leaves when detached.

#include "engine/core/ComponentKind.h"
#include "engine/core/Object.h"

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject; }
    // Its object's transform (kept at attach: behaviours read it every frame).
    Transform& GetTransform() const { return *attachedTransform; }
    // The kind it was attached as (ComponentKinds::NO_KIND for one made outside AddComponent).
    std::uint32_t Kind() const { return kind; }
    // The Behaviour hooks its kind overrides (ComponentKinds::Hook bits).
    std::uint32_t Hooks() const { return hooks; }

protected:
    // Called once the component sits on its object, and when the object is being deleted.
    virtual void OnAttach(World& world) { (void)world; }
    virtual void OnDetach(World& world) { (void)world; }
    // The object became, or stopped being, active in the hierarchy (before its behaviours hear of it).
    virtual void OnHierarchyActivated() {}
    virtual void OnHierarchyDeactivated() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject = nullptr;
    Transform* attachedTransform = nullptr;
    std::uint32_t kind = ComponentKinds::NO_KIND;
    std::uint32_t hooks = 0;
};

// The component as a T (a kind of component or an interface it implements), or nullptr.
template <typename T> T* ComponentCast(Component* component) {
    using Asked = std::remove_cv_t<T>;
    const std::uint32_t kind = component->Kind();
    std::int32_t answer =
        kind < ComponentKinds::MAX_KINDS ? ComponentKinds::answers<Asked>[kind] : ComponentKinds::UNKNOWN;
    if (answer == ComponentKinds::UNKNOWN) answer = ComponentKinds::Learn<Asked>(component, kind);
    return answer == ComponentKinds::NOT_A ? nullptr : ComponentKinds::Adjusted<Asked>(component, answer);
}
template <typename T> const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

template <typename... Roles> std::uint8_t ComponentRoles<Roles...>::Mask(Component* component) {
    const std::uint32_t kind = component->Kind();
    if (kind < ComponentKinds::MAX_KINDS && table[kind]) return static_cast<std::uint8_t>(table[kind] & ~KNOWN);
    return Learn(component, kind);
}

template <typename... Roles> std::uint8_t ComponentRoles<Roles...>::Learn(Component* component, std::uint32_t kind) {
    std::uint8_t mask = 0, bit = 1;
    ((mask = static_cast<std::uint8_t>(mask | (ComponentCast<Roles>(component) ? bit : 0)),
      bit = static_cast<std::uint8_t>(bit << 1)),
     ...);
    if (kind < ComponentKinds::MAX_KINDS) table[kind] = static_cast<std::uint8_t>(mask | KNOWN);
    return mask;
}
