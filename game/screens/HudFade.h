#pragma once
// Fades the run's readouts out when the run ends, while their panel lingers for the game-over wait, so they do not
// mix with the menu coming back; each is back at its own alpha the next time the panel shows.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Graphic;

class HudFade : public Behaviour {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Faded {
        Ref<Graphic> graphic;
        float alpha;
    };
    std::vector<Faded> graphics;
    float elapsed = 0;
};
