#include "game/screens/UIPurchase.h"

#include "game/audio/SoundManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/UI.h"
#include "game/services/AnalyticsService.h"

void UIPurchase::Awake() {
    if (!Instance) Instance = this;
}

void UIPurchase::Start() {
    // The shake shows only when NotEnoughVC asks for it.
    if (notEnoughVCAnim) notEnoughVCAnim->SetEnabled(false);
}

void UIPurchase::OnEnable() {
    AnalyticsService::Report("SKELMO - Purchase Scene");
    UpdateCurrencyInfo();
}

void UIPurchase::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIPurchase::Back() {
    Buttons::Click();
    if (UI::Instance) UI::Instance->ActivePanel(UI::Instance->homeMenuTemplate);
}

void UIPurchase::UpdateCurrencyInfo() {
}

void UIPurchase::NotEnoughVC() {
    if (!Instance) return;
    if (Ref<Animator> anim = Instance->notEnoughVCAnim) {
        anim->SetEnabled(false);
        anim->SetEnabled(true);
        anim->SetTrigger("triggerToNotEnoughCoin");
    }
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->notEnoughVC);
}
