#pragma once
// Class-wide helpers for behaviours: children by tag, unique random draws, a 2D look rotation,
// switching a material to alpha blending and whether the pointer is over the interface.

#include <string_view>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

class Canvas;
class GameObject;
class Material;
class Transform;

class GameBehaviour : public Behaviour {
public:
    // The parent's direct children (not deeper) whose tag is tag, in child order.
    static std::vector<GameObject*> FindObjectsWithTagInChild(const Transform& parent, std::string_view tag);
    // A uniform number in [0, maxNum) not yet in list, appended to it. With every number taken
    // there is none to draw: logs the mistake and returns -1, leaving the list as it was.
    static int UniqueRandomNumber(int maxNum, std::vector<int>& list);
    // As above with the drawn number doubled (even numbers 0 to 2 * maxNum - 2); offset is not used.
    static int UniqueRandomNumber(int maxNum, int offset, std::vector<int>& list);
    // The rotation about (0, 0, -1) that turns an object's up (+y) toward target in the x-y plane.
    static Quaternion LookAt(const Vector3& current, const Vector3& target);
    // Makes the material draw alpha-blended in the transparent queue.
    static void SetAlphaRendererMode(Material& material);
    // Whether an element of this canvas that takes pointer hits lies under the point (pixels).
    static bool IsPointerOverUIObject(const Canvas& canvas, const Vector2& screenPosition);
};
