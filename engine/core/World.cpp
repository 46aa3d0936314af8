#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Debug.h"
#include "engine/core/Behaviour.h"

namespace {
World* currentWorld = nullptr;
} // namespace

World::World() : previous(currentWorld) {
    currentWorld = this;
}

World::~World() {
    currentWorld = previous;
}

World& World::Current() {
    assert(currentWorld && "no engine is running");
    return *currentWorld;
}

bool World::HasCurrent() {
    return currentWorld != nullptr;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    created.worldIndex = objects.size();
    objects.push_back(std::move(object));
    // Destroying them all at once must not grow the queue in a frame.
    if (destroyQueue.capacity() < objects.size()) destroyQueue.reserve(objects.capacity());
    if (parent) {
        created.transform.SetParent(parent, false);
    }
    if (IsConstructing()) {
        created.hooksPending = true;
        constructed.push_back(&created);
    }
    return created;
}

GameObject& World::Instantiate(const Template& recipe, Transform* parent) {
    BeginConstruction();
    GameObject& clone = recipe.build(*this);
    clone.name = recipe.name;
    clone.recipe = recipe.id;
    if (parent) clone.transform.SetParent(parent, false);
    EndConstruction();
    return clone;
}

void World::EndConstruction() {
    assert(constructionDepth > 0 && "EndConstruction without BeginConstruction");
    if (--constructionDepth == 0) FlushConstruction();
}

void World::FlushConstruction() {
    // Hooks may build more objects; those join the list and are flushed in the same pass.
    for (std::size_t i = 0; i < constructed.size(); ++i) {
        GameObject* object = constructed[i];
        object->hooksPending = false;
        if (object->destroyRequested) continue;
        object->RefreshBehaviours();
    }
    constructed.clear();
}

void World::AddBehaviour(Behaviour& behaviour) {
    behaviour.sequence = ++nextSequence;
    behaviours.push_back(&behaviour);
    // Each list has room for every behaviour there is, so switching objects on in a frame (a game-over menu
    // coming up) never grows one: the room is made here, when objects are built.
    for (HookList* list : {&updates, &fixedUpdates, &starting})
        list->Reserve(behaviours.size());
}

void World::RemoveBehaviour(Behaviour& behaviour) {
    if (behaviour.isLive) SetLive(behaviour, false);
    std::replace(behaviours.begin(), behaviours.end(), &behaviour, static_cast<Behaviour*>(nullptr));
    needsCompact = true;
}

void World::SetLive(Behaviour& behaviour, bool isLive) {
    if (behaviour.isLive == isLive) return;
    behaviour.isLive = isLive;
    // A live behaviour waits in the starting list until it starts, and only then joins its update lists.
    if (!behaviour.isStarted) {
        if (isLive)
            starting.Add(behaviour.sequence, behaviour);
        else
            starting.Remove(behaviour.sequence);
        return;
    }
    JoinUpdates(behaviour, isLive);
}

void World::JoinUpdates(Behaviour& behaviour, bool isJoining) {
    const std::uint32_t hooks = behaviour.Hooks();
    if (isJoining) {
        if (hooks & ComponentKinds::HOOK_UPDATE) updates.Add(behaviour.sequence, behaviour);
        if (hooks & ComponentKinds::HOOK_FIXED_UPDATE) fixedUpdates.Add(behaviour.sequence, behaviour);
    } else {
        if (hooks & ComponentKinds::HOOK_UPDATE) updates.Remove(behaviour.sequence);
        if (hooks & ComponentKinds::HOOK_FIXED_UPDATE) fixedUpdates.Remove(behaviour.sequence);
    }
}

void World::MarkStarted(Behaviour& behaviour) {
    behaviour.isStarted = true;
    starting.Remove(behaviour.sequence);
    JoinUpdates(behaviour, true);
}

void World::Destroy(GameObject& object) {
    if (object.destroyRequested) return;
    object.destroyRequested = true;
    destroyQueue.push_back(&object);
}

void World::RunDestroys() {
    // Destroying may queue more (OnDestroy handlers): take turns until the queue is empty.
    while (!destroyQueue.empty()) {
        GameObject* object = destroyQueue.back();
        destroyQueue.pop_back();
        DestroyNow(*object);
    }
    if (needsCompact) Compact();
}

void World::DestroyNow(GameObject& object) {
    // Deactivation hooks first, for the whole tree, then destruction hooks, children first.
    object.destroyRequested = true;
    if (object.activeInHierarchy) {
        object.activeSelf = false;
        object.PropagateActive(false);
    }
    DestroySubtree(object);
    doomed.clear();
    walk.assign(1, &object.transform);
    while (!walk.empty()) {
        Transform* t = walk.back();
        walk.pop_back();
        doomed.push_back(&t->GetGameObject());
        for (Transform* child : t->Children())
            walk.push_back(child);
    }
    // Parents come before their children in the list; unlink all, then delete.
    for (GameObject* gone : doomed)
        gone->transform.Unlink();
    dying.clear();
    for (GameObject* gone : doomed) {
        for (auto& component : gone->components)
            component->OnDetach(*this);
        std::erase(constructed, gone);
        // A descendant queued on its own goes here with its parent.
        std::erase(destroyQueue, gone);
        dying.push_back(std::move(objects[gone->worldIndex]));
    }
    // Close the gaps in place: roots are found, and equal sorting orders drawn, in creation order.
    std::erase(objects, nullptr);
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->worldIndex = i;
    dying.clear();
}

void World::DestroySubtree(GameObject& object) {
    // As in PropagateActive: a child leaving in its hook must not make the next one skipped.
    const auto& children = object.transform.Children();
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        DestroySubtree(child->GetGameObject());
        if (i < children.size() && children[i] == child) ++i;
    }
    object.destroyRequested = true;
    for (auto& component : object.components) {
        if (auto* behaviour = ComponentCast<Behaviour>(component)) {
            behaviour->StopAllTasks();
            if (behaviour->isAwake) {
                behaviour->isAwake = false;
                behaviour->OnDestroy();
                behaviour->StopAllTasks();
            }
        }
    }
}

void World::Compact() {
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
    needsCompact = false;
}

void World::UnloadScene() {
    for (const auto& object : objects)
        if (!object->transform.Parent() && !object->survivesLoads) Destroy(*object);
    RunDestroys();
}

void World::TearDown() {
    UnloadScene();
    // Survivors of loads go the same way; a destruction hook that builds objects makes another pass.
    constexpr int MAX_TEARDOWN_PASSES = 8;
    for (int pass = 0; pass < MAX_TEARDOWN_PASSES && !objects.empty(); ++pass) {
        for (const auto& object : objects)
            if (!object->transform.Parent()) Destroy(*object);
        RunDestroys();
    }
    objects.clear();
    behaviours.clear();
    updates.Clear();
    fixedUpdates.Clear();
    starting.Clear();
}

void World::LoadSceneNow(int index) {
    if (!HasScene(index)) {
        Debug::Log("Scene: no scene " + std::to_string(index));
        return;
    }
    UnloadScene();
    activeScene = index;
    BeginConstruction();
    BuildScene(index);
    EndConstruction();
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Behaviour* behaviour = behaviours[i];
            behaviour && behaviour->isAwake && (behaviour->Hooks() & ComponentKinds::HOOK_SCENE_LOADED))
            behaviour->OnSceneLoaded();
}

void World::RunPendingLoad() {
    if (pendingScene < 0) return;
    int index = pendingScene;
    pendingScene = -1;
    LoadSceneNow(index);
}

GameObject* World::Find(std::string_view name, bool activeOnly) const {
    for (const auto& object : objects) {
        if (object->transform.Parent()) continue;
        if (GameObject* found = object->FindInChildren(name, !activeOnly)) return found;
    }
    return nullptr;
}
