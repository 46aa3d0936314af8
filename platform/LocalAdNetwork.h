#pragma once
// The desktop stand-in for the ad network. A rewarded video "loads" a moment after the network
// starts and again a moment after each close; showing it puts up a full-screen rewarded break over
// everything (a card, a 5 s countdown, then a close button named CloseBreak; the back key closes
// it only once the countdown is over). Its notifications come in the order a real network sends
// them, one frame after their cause at the earliest.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdNetwork.h"

class Engine;
class GameObject;
class ServiceTicker;
class Text;

class LocalAdNetwork : public AdNetwork {
public:
    enum class Mode { Ready, None, FailShow };
    static constexpr float BREAK_SECONDS = 5;
    // The usual time a video takes to load in windowed play; headless runs use 0.
    static constexpr float WINDOWED_LOAD_SECONDS = 1;

    LocalAdNetwork(Engine& engine, Mode mode, float loadSeconds);
    ~LocalAdNetwork() override;

    void Init(std::string_view appKey) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override { return isAvailable; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool isPaused) override;

    bool IsBreakUp() const { return isShowing; }
    // Closes the break if its countdown is over (the CloseBreak button and the back key).
    void CloseBreak();

private:
    void Tick();
    void Post(std::function<void()> notification);
    void StartLoading();
    void AdvanceLoading(float delta);
    void BuildBreak(Engine& engine);
    void ShowBreak(bool isUp);

    Mode mode;
    float loadSeconds;
    bool isStarted = false;
    bool hasWarnedAboutKey = false;
    bool isUsingPlaceholderKey = false;
    bool isLoading = false;
    float loadElapsed = 0;
    bool isAvailable = false;
    bool isShowing = false;
    bool isAppPaused = false;
    float breakLeft = 0;
    int shownSeconds = -1;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> delivering;
    Ref<ServiceTicker> ticker;
    Ref<GameObject> canvas;
    Ref<GameObject> closeButton;
    Ref<Text> countdown;
    Ref<Text> hint;
};
