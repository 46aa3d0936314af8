#pragma once
// Recycles clones of object templates so that nothing is built during play: clones are made
// inactive up front, handed out again once they are inactive, and a template whose clones are all
// in use gets one more. A clone is known by its template's id (copies of a template share it), so
// finding one compares no names. The operations keep no state of their own; the caller owns the list.

#include <string_view>
#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class GameObject;
class Transform;

class ObjectPool : public Behaviour {
public:
    using List = std::vector<Ref<GameObject>>;

    static inline ProcessWide<Ref<ObjectPool>> Get;

    void Awake() override;

    // Clones the template under parent, named like the template, inactive, appended to list.
    static GameObject& Create(const Template& recipe, Transform* parent, List& list);
    // The first inactive object of list cloned from the template (or a copy of it), else a new one from
    // Create; still inactive.
    static GameObject& Object(const Template& recipe, Transform* parent, List& list);
    // count calls of Create.
    static void PreloadObjects(int count, const Template& recipe, Transform* parent, List& list);
};
