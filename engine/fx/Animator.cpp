/*
 * Finds the first clip whose name matches a trigger and runs it as the animator's single task,
 * logging triggers that match none.
 */
#include "engine/fx/Animator.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"

void Animator::SetTrigger(std::string_view trigger) {
    for (const auto& [name, clip] : clips) {
        if (name != trigger) continue;
        lastTrigger = name;
        // On an inactive object the trigger is recorded but no clip starts.
        if (!GetGameObject().ActiveInHierarchy()) return;
        running.Stop();
        running = StartTask(clip(Ref<GameObject>(GetGameObject())));
        return;
    }
    Debug::Log("Animator: no clip for trigger " + std::string(trigger));
}
