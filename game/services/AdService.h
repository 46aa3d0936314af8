#pragma once
// The rewarded-video service. Until an ad network is attached no video is ever ready, so
// ShowVideoAd grants nothing and the screens that hid their offer button stay as they are.

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ProcessWide.h"
#include "game/toolkit/Callback.h"

class AdService : public Behaviour {
public:
    // The last created service wins.
    static inline ProcessWide<Ref<AdService>> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows a rewarded video and calls isRewarded(true) to grant the reward; nothing without a video.
    void ShowVideoAd(Callback isRewarded);
    // Whether a rewarded video can be shown now.
    bool IsVideoAvailable() const;
};
