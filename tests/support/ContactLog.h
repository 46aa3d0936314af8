#pragma once
// What the trigger tests watch: a behaviour that writes "<self>:<other>" for every first contact
// (and may act on it, as a game's handler would), a unit box area that carries one, and the log
// sorted for tests that do not care in which order the pairs were told.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Engine.h"

using ContactLog = std::vector<std::string>;

class ContactRecorder : public Behaviour {
public:
    explicit ContactRecorder(ContactLog* sink) : log(sink) {}
    void OnTriggerEnter2D(GameObject& other) override {
        log->push_back(GetGameObject().name + ":" + other.name);
        if (onContact) onContact();
    }
    // Runs after each entry is written: a handler that switches objects off or makes new ones.
    std::function<void()> onContact;

private:
    ContactLog* log;
};

// A 1 x 1 box area at the position (local to the parent, if any) that records its contacts.
inline GameObject& ContactBox(Engine& engine, const std::string& name, Vector2 position, ContactLog* log,
                              Transform* parent = nullptr) {
    GameObject& object = engine.CreateObject(name, parent);
    object.transform.SetLocalPosition({position, 0});
    object.AddComponent<BoxCollider2D>(Vector2(1, 1));
    object.AddComponent<ContactRecorder>(log);
    return object;
}

inline ContactLog Sorted(ContactLog log) {
    std::sort(log.begin(), log.end());
    return log;
}
