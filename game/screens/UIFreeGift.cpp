/*
 * Drops a gift box in, opens it on a tap and pays out coins. OpenGiftBox records the offer and
 * starts Opening, which waits for the animation before it grants and shows the amount. isToClose
 * holds off Back and further taps during that time; afterwards the hidden box itself marks the
 * gift as taken.
 */
#include "game/screens/UIFreeGift.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/services/Random.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/UI.h"
#include "game/services/IncentiveService.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float DROP_TIME = 0.2f;
// The squash starts a little before the fall ends.
constexpr float SQUASH_DELAY = 0.17f;
constexpr float SQUASH_TIME = 0.1f;
constexpr Vector3 SQUASHED{1, 0.75f, 0};
constexpr Vector3 UPRIGHT{1, 1, 0};
// The opening animation plays over this wait.
constexpr float OPENING_TIME = 1.0f;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void UIFreeGift::OnEnable() {
    Instance = this;
    StartTask(DropIn());
}

void UIFreeGift::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

Task UIFreeGift::DropIn() {
    SetActive(UIGiftBox, true);
    if (UIGiftValue) UIGiftValue->GetGameObject().SetActive(false);
    // Without a holder there is nothing to animate, but the box is already visible and can be
    // tapped.
    if (!UIGiftBoxHolder) co_return;
    Ref<Transform> holder = &UIGiftBoxHolder->transform;
    holder->SetLocalPosition({0, DROP_HEIGHT, 0});
    StartTask(Actions::Move(holder, {0, 0, 0}, DROP_TIME));
    // The squash begins at 0.17 s, while the 0.2 s fall is still running, and the box is upright
    // again at about 0.37 s.
    co_await Seconds(SQUASH_DELAY);
    Task squash = Actions::ZoomTo(holder, SQUASHED, SQUASH_TIME);
    co_await squash;
    Task upright = Actions::ZoomTo(holder, UPRIGHT, SQUASH_TIME);
    co_await upright;
}

void UIFreeGift::OpenGiftBox() {
    // The box is hidden once opened; a call after that must not grant a second gift.
    if (!isToClose || !UIGiftBox || !UIGiftBox->ActiveSelf()) return;
    // The offer is recorded at the tap, ahead of the grant in Opening, so the offer time does not
    // depend on the animation.
    IncentiveService::SaveCurrentTime(IncentiveService::DAILY_OFFER_TIME);
    IncentiveService::SetFlagToFirstTimeOffer();
    // The coins are granted only after the opening wait, so Back must not replace the panel before
    // then.
    isToClose = false;
    SetActive(tutorial, false);
    SetActive(backButton, false);
    if (UIGiftBoxAnimator) UIGiftBoxAnimator->SetTrigger("triggerToOpen");
    StartTask(Opening());
}

Task UIFreeGift::Opening() {
    co_await Seconds(OPENING_TIME);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->celebrate);
    // OpenGiftBox tests this active state, so hiding the box is what refuses later taps once
    // isToClose is true again.
    SetActive(UIGiftBox, false);

    // Picks an entry by index. Both entries are 20 by default, so the gift is 20 coins whichever
    // is drawn; different values would make the amount vary.
    const int amount = giftvalues[static_cast<std::size_t>(Random::Range(0, static_cast<int>(giftvalues.size())))];
    StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, amount);
    if (UIGiftValue) {
        // The text is set while the label is still hidden, so it appears with the right number.
        UIGiftValue->text = std::to_string(amount);
        UIGiftValue->GetGameObject().SetActive(true);
    }
    if (coinParticleSystem) coinParticleSystem->Play();
    SetActive(backButton, true);
    // Set last, after the coins are granted and the back button is visible again.
    isToClose = true;
}

void UIFreeGift::Back() {
    // Covers the back action while the button is hidden, since Back can also be called without it.
    if (!isToClose) return;
    Buttons::Click();
    if (UI::Instance) UI::Instance->ActivePanel(UI::Instance->gameOverTemplate);
}
