#pragma once
// The reward offers around a finished run: whether the home screen offers coins for a video, and
// the coin burst played when coins are granted.

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ProcessWide.h"

class IncentiveService : public Behaviour {
public:
    static inline ProcessWide<Ref<IncentiveService>> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows the home screen's video offer exactly when a rewarded video is ready; nothing without a home screen.
    void CheckOffer();
    // Plays the home screen's coin burst; nothing without a home screen.
    void ShowCoinGetEffect();
};
