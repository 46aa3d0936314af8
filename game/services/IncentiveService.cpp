#include "game/services/IncentiveService.h"

#include "game/screens/UIHome.h"
#include "game/services/AdService.h"

void IncentiveService::Awake() {
    if (!Instance) Instance = this;
}

void IncentiveService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void IncentiveService::CheckOffer() {
    UIHome* home = UIHome::Instance.Get();
    if (!home || !home->watchVideo) return;
    home->watchVideo->SetActive(false);
    if (AdService::Instance && AdService::Instance->IsVideoAvailable()) home->watchVideo->SetActive(true);
}

void IncentiveService::ShowCoinGetEffect() {
    UIHome* home = UIHome::Instance.Get();
    if (home && home->coinParticle) home->coinParticle->Play();
}
