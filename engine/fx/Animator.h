#pragma once
// Animators: the moving decorations that content sets up and the game fires.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;

// Named triggers start clips that content defines. A clip is a stepped task on the animator's
// object; firing a trigger stops the clip that is running and starts the trigger's clip.
class Animator : public Behaviour {
public:
    using Clip = Task (*)(Ref<GameObject> target);

    void AddClip(std::string trigger, Clip clip) { clips.push_back({std::move(trigger), clip}); }
    void SetTrigger(std::string_view trigger);
    // The last trigger that started a clip (tests read it).
    const std::string& LastTrigger() const { return lastTrigger; }
    // Switching the animator off stops its clip; on again, the next trigger starts afresh.
    void OnDisable() override { running.Stop(); }

private:
    std::vector<std::pair<std::string, Clip>> clips;
    std::string lastTrigger;
    TaskHandle running;
};
