/*
 * Connects the scene to the ad network held in the world's OutsideServices. OnEnable subscribes to
 * the init notification, which must come before Start calls Init for a completion raised during
 * Init to be heard; that completion then attaches the rewarded-video handlers. Those handlers log
 * or do nothing, so no reward hangs on them: ShowVideoAd grants it directly. Each use of the
 * network follows a null test, so without a network nothing is started or shown.
 */
#include "game/services/AdService.h"

#include "engine/base/Debug.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

AdService::AdService() : AndroidAppKey(AdNetwork::PLACEHOLDER_APP_KEY), AppKey(AdNetwork::PLACEHOLDER_APP_KEY) {
}

// Looks the network up afresh on each call, so no pointer is kept across scenes. The result is not
// owned, and is null without a current world or without a network in it.
AdNetwork* AdService::Network() {
    return World::HasCurrent() ? World::Current().Get<OutsideServices>().ads.get() : nullptr;
}

void AdService::Awake() {
    Instance = this;
    // Replaces the constructor's placeholder with the scene's setting. This must happen before
    // Start hands AppKey to Init; a later change of AndroidAppKey has no effect on it.
    AppKey = AndroidAppKey;
}

void AdService::OnEnable() {
    if (AdNetwork* network = Network())
        initToken = network->onInitCompleted.Subscribe([self = Ref<AdService>(this)] {
            // The captured Ref is tested before use, so a completion that finds no service left is
            // ignored.
            if (self) self->OnInitCompleted();
        });
}

void AdService::OnDisable() {
    if (AdNetwork* network = Network()) network->onInitCompleted.Unsubscribe(initToken);
    initToken = 0;
}

void AdService::Start() {
    OutsideServices& services = World::Current().Get<OutsideServices>();
    // Consent runs on its own; ads start without waiting for it, and a failed update ends it.
    if (ConsentService* consent = services.consent.get()) {
        consent->RequestInfoUpdate([](const std::string& error) {
            // A non-empty text reports a failed update, and then no consent form is requested.
            if (!error.empty()) return;
            // The answer may come after Start has returned, so the services are looked up again
            // instead of capturing its local reference.
            OutsideServices& later = World::Current().Get<OutsideServices>();
            if (later.consent) later.consent->LoadAndShowFormIfRequired([](const std::string&) {});
        });
    }
    if (AdNetwork* network = services.ads.get()) {
        network->Init(AppKey);
        network->ValidateIntegration();
    }
}

void AdService::OnInitCompleted() {
    World::Current().Get<OutsideServices>().stats.adsStarted = true;
    // A network started again (the next scene's service) completes again; subscribe once per object.
    AdNetwork* network = Network();
    if (hasVideoHandlers || !network) return;
    hasVideoHandlers = true;
    // The handler keeps just the pointer, so line must outlive the subscription; string literals
    // do, as they last for the whole program.
    auto log = [](const char* line) { return [line] { Debug::Log(line); }; };
    videoTokens[0] = network->onRewardedVideoOpened.Subscribe(log("Ads: RewardedVideoOnAdOpenedEvent"));
    videoTokens[1] = network->onRewardedVideoClosed.Subscribe(log("Ads: RewardedVideoOnAdClosedEvent"));
    videoTokens[2] = network->onRewardedVideoAvailable.Subscribe([] {});
    videoTokens[3] = network->onRewardedVideoUnavailable.Subscribe([] {});
    videoTokens[4] = network->onRewardedVideoShowFailed.Subscribe(
        [](std::string_view) { Debug::Log("Ads: RewardedVideoOnAdShowFailedEvent"); });
    videoTokens[5] = network->onRewardedVideoRewarded.Subscribe(log("Ads: RewardedVideoOnAdRewardedEvent"));
    videoTokens[6] = network->onRewardedVideoClicked.Subscribe([] {});
    // Loading is the network's business; the service does not retry.
    videoTokens[7] = network->onRewardedVideoLoadFailed.Subscribe([](std::string_view) {});
}

void AdService::UnsubscribeVideoHandlers() {
    AdNetwork* network = Network();
    if (!hasVideoHandlers || !network) return;
    // Each token index must pair with the same notification as in OnInitCompleted; a changed order
    // there has to be repeated here.
    network->onRewardedVideoOpened.Unsubscribe(videoTokens[0]);
    network->onRewardedVideoClosed.Unsubscribe(videoTokens[1]);
    network->onRewardedVideoAvailable.Unsubscribe(videoTokens[2]);
    network->onRewardedVideoUnavailable.Unsubscribe(videoTokens[3]);
    network->onRewardedVideoShowFailed.Unsubscribe(videoTokens[4]);
    network->onRewardedVideoRewarded.Unsubscribe(videoTokens[5]);
    network->onRewardedVideoClicked.Unsubscribe(videoTokens[6]);
    network->onRewardedVideoLoadFailed.Unsubscribe(videoTokens[7]);
    hasVideoHandlers = false;
}

void AdService::OnDestroy() {
    // The network outlives the scene; its notifications must not reach a destroyed service.
    UnsubscribeVideoHandlers();
    // A newer service may have taken over Instance in its Awake; the test keeps this one from
    // clearing that registration.
    if (Instance == this) Instance = nullptr;
}

void AdService::OnApplicationPause(bool isPaused) {
    if (AdNetwork* network = Network()) {
        network->OnApplicationPause(isPaused);
        World::Current().Get<OutsideServices>().stats.adPauses.push_back(isPaused);
    }
}

void AdService::ShowVideoAd(const Callback& isRewarded) {
    if (!isRewarded) {
        Debug::Log("Ads: ShowVideoAd without a reward callback; refused");
        return;
    }
    AdNetwork* network = Network();
    // With no video ready the callback is not called at all, not even with false, so a caller must
    // not wait for an answer.
    if (!network || !network->IsRewardedVideoAvailable()) return;
    Debug::Log("Ads: ShowVideoAd");
    // The reward comes first, before the video covers the screen; how the video ends changes nothing.
    World::Current().Get<OutsideServices>().stats.adsRewarded++;
    Invoke(isRewarded, true);
    network->ShowRewardedVideo();
}

bool AdService::IsVideoAvailable() const {
    AdNetwork* network = Network();
    return network && network->IsRewardedVideoAvailable();
}
