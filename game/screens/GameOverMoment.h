#pragma once
// The end of a run as a moment on the home screen that returns as the game-over menu: once the menu is back, the
// run's score counts up to its value, and a new best's badge comes in after it with its fanfare. The values shown at
// the end are exactly those the score keeper wrote.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameObject;
class Text;

class GameOverMoment : public Behaviour {
public:
    static constexpr float MENU_RETURN_SECONDS = 1.0f;
    static constexpr float COUNT_SECONDS = 0.8f;

    Ref<Text> scoreText;
    Ref<GameObject> newRecord;

    void OnEnable() override;

private:
    Task Moment();
};
