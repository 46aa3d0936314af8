#pragma once
// The coins collected in the run being played, shown on the run's panel. It follows the run's record and gives a
// short bump each time the count goes up.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;
class Text;

class CoinCounter : public Behaviour {
public:
    Ref<Text> value;
    // Bumped on each new coin.
    Ref<GameObject> icon;

    void OnEnable() override;
    void Update() override;

private:
    static constexpr int UNKNOWN = -1;
    int shown = UNKNOWN;
    TaskHandle bump;
    Task Bump();
};
