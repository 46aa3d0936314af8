/*
 * Hands out clones by scanning the caller's list for an inactive one with the recipe's id, and
 * builds another when none is found. Being inactive is the only sign that a clone is free, so a
 * caller must activate what it gets before asking again, or it is given the same clone twice.
 */
#include "game/playfield/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

void ObjectPool::Awake() {
    if (!Get) Get = this;
}

GameObject& ObjectPool::Create(const Template& recipe, Transform* parent, List& list) {
    World& world = World::Current();
    // Deactivated before its hooks would run: a pooled clone wakes on its first release, not here.
    world.BeginConstruction();
    GameObject& clone = world.Instantiate(recipe, parent);
    if (clone.name != recipe.name) clone.name = recipe.name;
    clone.SetActive(false);
    world.EndConstruction();
    list.push_back(&clone);
    return clone;
}

GameObject& ObjectPool::Object(const Template& recipe, Transform* parent, List& list) {
    for (const Ref<GameObject>& entry : list) {
        GameObject* object = entry.Get();
        // An empty entry is skipped but stays in the list.
        if (object && object->RecipeId() == recipe.id && !object->ActiveSelf()) return *object;
    }
    return Create(recipe, parent, list);
}

void ObjectPool::PreloadObjects(int count, const Template& recipe, Transform* parent, List& list) {
    for (int i = 0; i < count; ++i)
        Create(recipe, parent, list);
}
