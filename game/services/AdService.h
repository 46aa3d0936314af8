#pragma once
// The game's one gateway to the ad network. At start it asks for ad consent and, without waiting,
// starts the network with the app key and runs its self-check; it tells the network when the
// application is paused or resumed, and offers rewarded videos to the screens. The reward depends
// only on a video being ready when it is asked for: it is granted at once, before the video shows.

#include <string>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/toolkit/Callback.h"

class AdNetwork;

class AdService : public Behaviour {
public:
    // The last created service wins.
    static inline ProcessWide<Ref<AdService>> Instance;

    // The network's app key for Android (a scene setting); a placeholder until configured.
    std::string AndroidAppKey;
    // The key the network is started with; taken from AndroidAppKey when the service is created.
    std::string AppKey;

    AdService();
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

    // Calls isRewarded(true) and shows a rewarded video when one is ready; otherwise does nothing.
    // A missing callback is refused (logged): a video without its reward would cheat the player.
    void ShowVideoAd(const Callback& isRewarded);
    // Whether the ad network has a rewarded video ready to show now.
    bool IsVideoAvailable() const;

private:
    static AdNetwork* Network();
    void OnInitCompleted();
    void UnsubscribeVideoHandlers();

    int initToken = 0;
    // The eight rewarded-video handlers, in the order they subscribe.
    int videoTokens[8] = {};
    bool hasVideoHandlers = false;
};
