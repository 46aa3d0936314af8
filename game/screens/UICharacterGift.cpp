/*
 * Plays the gift panel's scenes as coroutines around a single purchase. OnEnable starts Arrival;
 * OpenGiftBox checks the balance, unlocks the character and then starts Opening, which only
 * presents the result kept in wonItem. isToClose blocks both Back and another opening while that
 * runs, and isFinished keeps the box from being opened again afterwards. Back selects the won
 * character and asks UI for the game-over panel.
 */
#include "game/screens/UICharacterGift.h"

#include <string>

#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/Resources.h"
#include "game/economy/StoreManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/UI.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float DRIVE_TIME = 0.2f;
// The squeeze starts a little before the drive in ends.
constexpr float SQUEEZE_DELAY = 0.17f;
constexpr float SQUEEZE_TIME = 0.1f;
constexpr Vector3 SQUEEZED{0.9f, 1, 0};
constexpr Vector3 UPRIGHT{1, 1, 0};
constexpr Vector3 WIND_UP{20, 0, 0};
constexpr Vector3 GROWN{1.5f, 1.5f, 0};
// The opening animation plays over this wait.
constexpr float OPENING_TIME = 1.0f;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

SoundManager* Sound() {
    return SoundManager::Instance.Get();
}
} // namespace

void UICharacterGift::OnEnable() {
    Instance = this;
    if (UIUseCoinLabel) UIUseCoinLabel->text = std::to_string(giftPrice);
    StartTask(Arrival());
}

void UICharacterGift::OnDisable() {
    // Another panel may have registered itself in the meantime; its registration must stay.
    if (Instance == this) Instance = nullptr;
}

Task UICharacterGift::Arrival() {
    SetActive(UIGiftBox, true);
    if (!UICar) co_return;
    Ref<Transform> car = &UICar->transform;
    car->SetLocalPosition(CAR_START);
    StartTask(Actions::Move(car, {0, 0, 0}, DRIVE_TIME));
    // The move is not awaited, so the squeeze starts at 0.17 s and overlaps the last 0.03 s of the
    // 0.2 s drive. It ends at about 0.27 s, and the car is upright again at about 0.37 s.
    co_await Seconds(SQUEEZE_DELAY);
    Task squeeze = Actions::ZoomTo(car, SQUEEZED, SQUEEZE_TIME);
    co_await squeeze;
    Task upright = Actions::ZoomTo(car, UPRIGHT, SQUEEZE_TIME);
    co_await upright;
}

void UICharacterGift::OpenGiftBox() {
    // Once opened the box is gone: a later call must not unlock a second character.
    if (!isToClose || isFinished) return;
    PurchaseManager* catalogue = PurchaseManager::Instance.Get();
    if (!catalogue) return;
    // A balance equal to the price is enough: at a price of 50, 50 coins pass and 49 get the
    // shake. This branch leaves both flags alone, so the player can try again or go back.
    if (StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY) < giftPrice) {
        if (Animator* shake = notEnoughVCAnim.Get()) {
            shake->SetEnabled(false);
            shake->SetEnabled(true);
            shake->SetTrigger("triggerToNotEnoughCoin");
        }
        if (Sound()) Sound()->PlaySound(Sound()->notEnoughVC);
        return;
    }
    // Paid and unlocked at the tap, so nothing hangs on the animation finishing.
    ItemInfo* won = catalogue->UnlockRandomCharacter(characterPath, PurchaseManager::CHARACTER_KEY, giftPrice);
    // With nothing unlocked the flags stay as they were, and the panel can still be closed.
    if (!won) return;
    wonItem = won;
    // Cleared before Opening starts, so a second tap or a back press is already refused during its
    // first step.
    isToClose = false;
    StartTask(Opening());
}

Task UICharacterGift::Opening() {
    SetActive(UIBackButton, false);
    SetActive(UIUseCoinButton, false);
    // The box is moved under the panel itself, keeping its place, so the car does not carry it
    // along when it drives off.
    if (UIGiftBox) UISystem::SetParentKeepingPlace(*UIGiftBox, GetTransform());
    if (UICar) {
        // The car first backs up 20 units towards the side it came from, away from CAR_GONE.
        Task windUp = Actions::Move(&UICar->transform, WIND_UP, DRIVE_TIME);
        co_await windUp;
    }

    // These two are not awaited: the box moves to the middle and its holder grows while the car
    // drives off, all over the same 0.2 s.
    if (UIGiftBox) StartTask(Actions::Move(&UIGiftBox->transform, {0, 0, 0}, DRIVE_TIME));
    if (UIGiftBoxHolder) StartTask(Actions::ZoomTo(&UIGiftBoxHolder->transform, GROWN, DRIVE_TIME));
    if (UICar) {
        Task driveOff = Actions::Move(&UICar->transform, CAR_GONE, DRIVE_TIME);
        co_await driveOff;
    }

    if (UIGiftBoxAnimator) UIGiftBoxAnimator->SetTrigger("triggerToOpen");
    co_await Seconds(OPENING_TIME);

    if (Sound()) Sound()->PlaySound(Sound()->celebrate);
    if (particle) particle->Play();
    SetActive(UIGiftBox, false);
    if (ItemInfo* won = wonItem.Get()) {
        const std::string& id = won->GetGameObject().name;
        const int picture = Resources::LoadTexture(characterPath + id);
        // A negative picture means there is no texture to show, and the image keeps what it had.
        if (UICharacterImage && picture >= 0) UICharacterImage->picture = picture;
        if (UICharacterName) {
            auto name = characterNames.find(id);
            // An id without an entry in characterNames is shown as it is.
            UICharacterName->text = "YOU GOT " + (name == characterNames.end() ? id : name->second) + "!";
        }
        SetActive(UICharacterShowCase, true);
    }
    SetActive(UIBackButton, true);
    isToClose = true;
    isFinished = true;
}

void UICharacterGift::Back() {
    if (!isToClose) return;
    Buttons::Click();
    if (PurchaseManager* catalogue = PurchaseManager::Instance.Get())
        if (ItemInfo* won = wonItem.Get()) catalogue->Select(won, true);
    if (UI::Instance) UI::Instance->ActivePanel(UI::Instance->gameOverTemplate);
}
