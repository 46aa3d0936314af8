#include "game/services/AdService.h"

#include "engine/base/Debug.h"

void AdService::Awake() {
    Instance = this;
}

void AdService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdService::ShowVideoAd(Callback isRewarded) {
    Debug::Log("Ads: ShowVideoAd");
    if (!IsVideoAvailable()) {
        Debug::Log("Ads: no rewarded video ready");
        return;
    }
    Invoke(isRewarded, true);
}

bool AdService::IsVideoAvailable() const {
    // No ad network is attached yet, so there is never a video to show.
    return false;
}
