#pragma once
// A piece of data or behaviour attached to one object; it lives and dies with that object.

#include "engine/Object.h"

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;

private:
    friend class GameObject;
    GameObject* gameObject = nullptr;
};
