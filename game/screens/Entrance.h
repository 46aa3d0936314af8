#pragma once
// Pops a card in each time its panel becomes active: from a smaller scale to rest, overshooting a little, and fades
// a backdrop up to its resting alpha. It runs on real time, so it plays on the pause card while the run's clock stands.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;
class Image;

class Entrance : public Behaviour {
public:
    Ref<GameObject> card;
    // May be empty.
    Ref<Image> backdrop;
    float fromScale = 0.7f;
    float seconds = 0.18f;

    void OnEnable() override;

private:
    float backdropAlpha = -1;
    Task PopIn();
};
