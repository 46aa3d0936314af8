#pragma once
// The ad network the game shows rewarded videos through. Notifications arrive on the main thread
// between frames, never inside the call that caused them.

#include <string>
#include <string_view>

#include "engine/services/ServiceEvent.h"

class AdNetwork {
public:
    // The app key a build carries until the network's real key is configured.
    static constexpr std::string_view PLACEHOLDER_APP_KEY = "PLACEHOLDER_APP_KEY";

    virtual ~AdNetwork() = default;

    // Starts the network with the game's app key; onInitCompleted follows.
    virtual void Init(std::string_view appKey) = 0;
    // Checks the integration and writes a short diagnostic report to the debug log.
    virtual void ValidateIntegration() = 0;
    // Whether a rewarded video is loaded and can be shown now.
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Shows the loaded rewarded video; opened or show-failed follows.
    virtual void ShowRewardedVideo() = 0;
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool isPaused) = 0;

    ServiceEvent<> onInitCompleted;
    ServiceEvent<> onRewardedVideoOpened;
    ServiceEvent<> onRewardedVideoClosed;
    ServiceEvent<> onRewardedVideoAvailable;
    ServiceEvent<> onRewardedVideoUnavailable;
    // The reason, in the network's words.
    ServiceEvent<std::string_view> onRewardedVideoShowFailed;
    ServiceEvent<> onRewardedVideoRewarded;
    ServiceEvent<> onRewardedVideoClicked;
    ServiceEvent<std::string_view> onRewardedVideoLoadFailed;
};
