/*
 * Drives the home menu: its entry and exit animations, the swap of its two button rows, its badge
 * and offers, and its keyboard and back-key input. Instance follows the active state, set in
 * OnEnable and cleared in OnDisable, and both menu sequences do nothing but wait a frame when it
 * is empty. The sequences start their side moves together and wait only for the logo, whose two
 * steps last longest. A row swap is guarded by a flag that SwapSettingsRows releases, or OnDisable
 * if the panel goes off midway. Most button handlers just forward to Buttons.
 */
#include "game/screens/UIHome.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFocus.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/powerups/UIPowerUp.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/Buttons.h"
#include "game/screens/UI.h"
#include "game/screens/UISettings.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/IncentiveService.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr int SHOP_BADGE_BALANCE = 100;
constexpr int VIDEO_REWARD = 20;

Ref<Transform> TransformOf(const Ref<GameObject>& object) {
    return object ? Ref<Transform>(&object->transform) : Ref<Transform>();
}

// The row's local position with only x changed: the swap keeps each row's y and z.
Vector3 AtX(const Ref<GameObject>& row, float x) {
    // A missing row yields a zero position, so the arguments of a move can still be built. Only x
    // is then replaced.
    Vector3 position = row ? row->transform.LocalPosition() : Vector3(0);
    position.x = x;
    return position;
}
} // namespace

void UIHome::Awake() {
    Instance = this;
}

void UIHome::OnEnable() {
    // Registers again on each enable because OnDisable clears Instance. Awake alone would leave a
    // panel that was hidden and shown again unregistered.
    Instance = this;
    AnalyticsService::Report("SKELMO - Menu");
}

void UIHome::Start() {
    if (SoundManager::Instance) {
        SoundManager::Instance->CheckSound();
        SoundManager::Instance->CheckMusic();
    }
    if (ScoreManager::Instance) ScoreManager::Instance->SetScoreToGameOverUI();
    // The first game over after a replay makes the home screen start here: the card and the gift
    // offers still wait for the game-over menu's one-second step.
    if (GlobalData::isGameOver && UI::Instance && UI::Instance->isGameOverMenuShown) {
        if (cropSharing) cropSharing->SetActive(true);
        CheckOfferStrip();
    }
    if (uiPowerUp) uiPowerUp->CheckCurrentPowers();
    CheckToShowAlert();
}

void UIHome::Update() {
    // Either key is enough. The cheap key test comes first, so the focus and reach checks run only
    // on a frame with a press.
    if (!Input::GetKeyDown(Key::Space) && !Input::GetKeyDown(Key::Return)) return;
    if (UIFocus::IsActivationKeyTaken() || GlobalData::isInGamePlay || !playButton) return;
    // In reach means no dialog, panel or overlay covers it.
    Button* button = playButton->GetComponent<Button>();
    // Goes through Play, the same path as the button itself, so keyboard and pointer starts behave
    // alike.
    if (button && UIFocus::IsInReach(playButton->GetWorld(), *button)) Play();
}

void UIHome::OnDisable() {
    // Another home screen may have registered meanwhile, so only this panel's own registration is
    // cleared.
    if (Instance == this) Instance = nullptr;
    // A swap cut short by the panel going away would leave the toggle locked and the rows half-way:
    // settle them where the swap was taking them.
    if (isTogglingSettingsButton) {
        // Uses the direction stored when the swap began, because both rows can be active midway
        // and their active state no longer tells it. For a swap towards the second row, the main
        // row ends at x = 600 and off, the second at x = 0 and on.
        bool moreRowComingIn = isSwappingToMoreRow;
        if (buttons) {
            buttons->transform.SetLocalPosition(AtX(buttons, moreRowComingIn ? 600.0f : 0.0f));
            buttons->SetActive(!moreRowComingIn);
        }
        if (settingsMoreButton) {
            settingsMoreButton->transform.SetLocalPosition(AtX(settingsMoreButton, moreRowComingIn ? 0.0f : -600.0f));
            settingsMoreButton->SetActive(moreRowComingIn);
        }
        // Releases the lock that ToggleSettingsButton took, or later presses would be ignored.
        isTogglingSettingsButton = false;
    }
}

void UIHome::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIHome::CheckToShowAlert() {
    if (!purchaseAlert) return;
    // Starts from hidden, so a badge shown earlier goes away once the balance has dropped below
    // the threshold. A balance of 99 leaves it off, 100 turns it on.
    purchaseAlert->SetActive(false);
    if (StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY) >= SHOP_BADGE_BALANCE)
        purchaseAlert->SetActive(true);
}

Task UIHome::HidingHomeMenu(Callback isDone, Ref<UI> controller) {
    // With no registered home screen there is nothing to slide out. The task ends after one frame
    // and isDone is not called.
    if (!Instance) {
        co_await NextFrame();
        co_return;
    }
    // This task can outlive the panel, since it may run on another object. The Ref is tested after
    // each wait before members are used again.
    Ref<UIHome> self = this;
    // These fades and moves start together and take at most 0.2 seconds. The logo's two steps take
    // 0.4 in all, so the side parts have had their time before the panel is switched off.
    StartTask(Actions::FadeTo(playButtonImage, -0.1f, 0.1f));
    StartTask(Actions::FadeTo(powerUpButtonImage, -0.1f, 0.1f));
    StartTask(Actions::Move(TransformOf(playButton), {-400, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(settingsButton), {-400, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(inapButton), {400, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(powerUpButton), {400, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(score), {-400, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(bestScore), {400, 0, 0}, 0.2f));

    // The logo dips a little before it leaves; its moves run on this panel like the others.
    TaskHandle dip = StartTask(Actions::Move(TransformOf(logoParent), {0, -20, 0}, 0.2f));
    co_await dip;
    // If the panel went away during the wait, the sequence stops here and isDone never runs.
    if (!self) co_return;
    TaskHandle away = StartTask(Actions::Move(TransformOf(logoParent), {0, 350, 0}, 0.2f));
    co_await away;
    if (!self) co_return;

    // The callback runs while the panel is still active. Switching it off afterwards triggers
    // OnDisable, which clears Instance and settles a row swap still under way.
    Invoke(isDone, true);
    if (self) GetGameObject().SetActive(false);
    if (controller && controller->tutorial) controller->tutorial->SetActive(true);
    // The fade aims below zero so it surely ends invisible; leave the alpha at exactly 0.
    if (playButtonImage) playButtonImage->color.a = 0;
    co_await NextFrame();
}

Task UIHome::ShowingHomeMenu(Callback isDone) {
    // The panel must be active and registered before this starts; otherwise the task ends after a
    // frame without calling isDone.
    if (!Instance) {
        co_await NextFrame();
        co_return;
    }
    Ref<UIHome> self = this;
    // The reverse of the slide-out: each part returns to x = 0 from whichever side it left by. The
    // two button images fade to an alpha of 0.3, not to full.
    StartTask(Actions::Move(TransformOf(inapButton), {0, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(settingsButton), {0, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(powerUpButton), {0, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(score), {0, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(bestScore), {0, 0, 0}, 0.2f));
    StartTask(Actions::Move(TransformOf(playButton), {0, 0, 0}, 0.2f));
    StartTask(Actions::FadeTo(playButtonImage, 0.3f, 0.1f));
    StartTask(Actions::FadeTo(powerUpButtonImage, 0.3f, 0.1f));

    // Coming down from y = 350, the logo passes its resting place to -20 and then settles at 0.
    // The second move must wait for the first, as both drive the same transform.
    TaskHandle dip = StartTask(Actions::Move(TransformOf(logoParent), {0, -20, 0}, 0.2f));
    co_await dip;
    if (!self) co_return;
    TaskHandle settle = StartTask(Actions::Move(TransformOf(logoParent), {0, 0, 0}, 0.2f));
    co_await settle;
    if (!self) co_return;

    Invoke(isDone, true);
    co_await NextFrame();
}

void UIHome::ToggleSettingsButton() {
    // The flag is set before the task starts, so a second press cannot begin another swap on the
    // same rows.
    if (isTogglingSettingsButton) return;
    isTogglingSettingsButton = true;
    StartTask(SwapSettingsRows());
}

Task UIHome::SwapSettingsRows() {
    // Both rows are needed for a swap. Without one, the lock must be released before leaving, or
    // the toggle would stay dead.
    if (!buttons || !settingsMoreButton) {
        isTogglingSettingsButton = false;
        co_return;
    }
    Ref<Transform> mainRow = &buttons->transform;
    Ref<Transform> moreRow = &settingsMoreButton->transform;
    // Each row swings a little against its way before it flies off; the incoming one overshoots by 20.
    isSwappingToMoreRow = buttons->ActiveSelf();
    if (isSwappingToMoreRow) {
        // The incoming row is switched on first so that its move can be seen.
        settingsMoreButton->SetActive(true);
        Task swing = Actions::Move(mainRow, AtX(buttons, -20), 0.3f);
        co_await swing;
        // The main row leaves while the second arrives, both in 0.3 seconds. Only the arrival is
        // awaited; by then the leaving row has had its time and can be switched off.
        StartTask(Actions::Move(mainRow, AtX(buttons, 600), 0.3f));
        Task comeIn = Actions::Move(moreRow, AtX(settingsMoreButton, 20), 0.3f);
        co_await comeIn;
        StartTask(Actions::Move(moreRow, AtX(settingsMoreButton, 0), 0.3f));
        buttons->SetActive(false);
    } else {
        // The same swap mirrored: the second row swings to 20 and leaves to -600, while the main
        // row comes in from the right, passes to -20 and settles at 0.
        buttons->SetActive(true);
        Task swing = Actions::Move(moreRow, AtX(settingsMoreButton, 20), 0.3f);
        co_await swing;
        StartTask(Actions::Move(moreRow, AtX(settingsMoreButton, -600), 0.3f));
        Task comeIn = Actions::Move(mainRow, AtX(buttons, -20), 0.3f);
        co_await comeIn;
        StartTask(Actions::Move(mainRow, AtX(buttons, 0), 0.3f));
        settingsMoreButton->SetActive(false);
    }
    isTogglingSettingsButton = false;
}

void UIHome::WatchVideo() {
    if (watchVideo) watchVideo->SetActive(false);
    if (AdService::Instance) {
        // The callback captures nothing, so the coins are given even if this panel has gone by the
        // time it runs.
        AdService::Instance->ShowVideoAd([](bool) {
            StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, VIDEO_REWARD);
            if (IncentiveService::Instance) IncentiveService::Instance->ShowCoinGetEffect();
        });
    }
    AnalyticsService::ReprotToUA("COIN_VIDEO_TAKEN");
}

void UIHome::CheckOfferStrip() {
    const bool isFreeGiftDue = IncentiveService::IsToShowFreeGiftOffer();
    const bool isCharacterGiftDue = IncentiveService::IsToShowCharacterGiftOffer();
    // With a spacing of 320 and both offers due, half is 160 and they stand at -160 and 160. With
    // one due, half is 0 and it stands in the middle.
    const float half = isFreeGiftDue && isCharacterGiftDue ? offerSpacing * 0.5f : 0;
    if (freeGiftOffer) {
        freeGiftOffer->SetActive(isFreeGiftDue);
        freeGiftOffer->transform.SetLocalPosition(AtX(freeGiftOffer, -half));
    }
    if (characterGiftOffer) {
        characterGiftOffer->SetActive(isCharacterGiftDue);
        characterGiftOffer->transform.SetLocalPosition(AtX(characterGiftOffer, half));
    }
    if (offerStrip) offerStrip->SetActive(isFreeGiftDue || isCharacterGiftDue);
}

void UIHome::Back() {
    // An open settings panel takes the back key first, and the return keeps the exit question from
    // opening as well. Closing is started on that panel, so it runs as that panel's own task.
    if (uiSettings && uiSettings->GetGameObject().ActiveInHierarchy()) {
        uiSettings->StartTask(uiSettings->Closing());
        return;
    }
    // During a run the back key does nothing here.
    if (GlobalData::isInGamePlay) return;
    Navigation::OpenExitConfirmation();
}

void UIHome::Play() {
    // Without a Buttons instance the press is dropped; the handlers below work the same way.
    if (Buttons::Instance) Buttons::Instance->Play();
}
void UIHome::PowerUp() {
    if (Buttons::Instance) Buttons::Instance->PowerUp();
}
void UIHome::Purchase() {
    if (Buttons::Instance) Buttons::Instance->Purchase();
}
void UIHome::Settings() {
    if (Buttons::Instance) Buttons::Instance->Setting();
}
void UIHome::Sound() {
    if (Buttons::Instance) Buttons::Instance->ToggleSound();
}
void UIHome::Music() {
    if (Buttons::Instance) Buttons::Instance->ToggleMusic();
}
void UIHome::Achievement() {
    if (Buttons::Instance) Buttons::Instance->Achievements();
}
void UIHome::Leaderboard() {
    if (Buttons::Instance) Buttons::Instance->Leaderboard();
}
void UIHome::Rate() {
    if (Buttons::Instance) Buttons::Instance->Rate();
}
void UIHome::Like() {
    if (Buttons::Instance) Buttons::Instance->Like();
}
void UIHome::Follow() {
    if (Buttons::Instance) Buttons::Instance->Follow();
}
void UIHome::OpenFreeGiftPanel() {
    AnalyticsService::ReprotToUA("FREE_GIFT_TAKEN");
    if (Buttons::Instance) Buttons::Instance->OpenFreeGiftPanel();
}
void UIHome::OpenCharacterGiftPanel() {
    AnalyticsService::ReprotToUA("CHARACTER_UNLOCK_OFFER_TAKEN");
    if (Buttons::Instance) Buttons::Instance->OpenCharacterGiftPanel();
}
