/*
 * Runs the end-of-run panel: it registers itself as Instance, decides which offer boxes to show
 * and where they stand, then animates itself in. Start lays out the boxes before it starts the
 * Showing task, which writes the scores, waits briefly and moves the parts into place. The plain
 * button handlers pass through Shared to the one Buttons object, while the video and social-page
 * offers pay their coins here. References are checked before use because panel parts and services
 * can be absent.
 */
#include "game/screens/UIGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/services/Application.h"
#include "engine/store/Prefs.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/flow/CONSTANT.h"
#include "game/flow/Navigation.h"
#include "game/flow/PV.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/Buttons.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/IncentiveService.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float SCORE_SLIDE_TIME = 0.2f;
constexpr float BACKDROP_ALPHA = 0.8f;
constexpr float BACKDROP_FADE_TIME = 0.2f;
constexpr Vector3 BOTTOM_OVERSHOOT{0, 20, 0};
constexpr float BOTTOM_RISE_TIME = 0.3f;
constexpr float BOTTOM_SETTLE_TIME = 0.2f;

// An unset object gives an empty Ref, so a panel without that part does not dereference null here.
Ref<Transform> TransformOf(const Ref<GameObject>& object) {
    return object ? Ref<Transform>(&object->transform) : Ref<Transform>();
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Takes a pointer to a Buttons method and calls it on the registered instance. With no instance
// the press does nothing.
template <typename Handler> void Shared(Handler handler) {
    if (Buttons* buttons = Buttons::Instance.Get()) (buttons->*handler)();
}
} // namespace

void UIGameOver::Awake() {
    Instance = this;
}

void UIGameOver::Start() {
    ShowOfferBoxes();
    StartTask(Showing());
}

void UIGameOver::OnDestroy() {
    // Clears the registration only if it is still this panel's, so a newer panel that registered
    // first keeps its own.
    if (Instance == this) Instance = nullptr;
}

void UIGameOver::ShowOfferBoxes() {
    IncentiveService::DisableOfferBoxes();
    SetActive(UICoinBox, IncentiveService::IsToShowFreeGiftOffer());
    SetActive(UICharacterGiftBox, IncentiveService::IsToShowCharacterGiftOffer());
    SetActive(UIGetCoinWithVideo, AdService::Instance && AdService::Instance->IsVideoAvailable());
    SetActive(UIFBLike, !IncentiveService::IsFBLiked());
    // The array order is the stacking order from top to bottom. Unset boxes are skipped in both
    // loops.
    const Ref<GameObject> boxes[] = {UICoinBox, UICharacterGiftBox, UIGetCoinWithVideo, UIFBLike};
    int shown = 0;
    for (const Ref<GameObject>& box : boxes)
        if (box && box->ActiveSelf()) ++shown;
    // Centres the stack on y = 0. With a step of 134, three boxes stand at 134, 0 and -134, two at
    // 67 and -67, and one at 0. With none shown, y is computed but never used.
    float y = offerRowStep * static_cast<float>(shown - 1) * 0.5f;
    for (const Ref<GameObject>& box : boxes) {
        if (!box || !box->ActiveSelf()) continue;
        box->transform.SetLocalPosition({0, y, 0});
        y -= offerRowStep;
    }
}

Task UIGameOver::Showing() {
    // The home screen's score texts are gone with it, so the panel writes its own.
    if (ScoreManager::Instance) ScoreManager::Instance->SetScoreToGameOverUI();
    ScoreManager::SetScore(UIGameOverScore.Get(), ScoreManager::score);
    ScoreManager::SetScore(UIGameOverBestScore.Get(), ScoreManager::GetBestScore());
    if (IncentiveService::Instance) IncentiveService::Instance->CheckOffer();
    co_await PV::wait_p15s;

    // The score slide and the backdrop fade are started without waiting, so they run alongside the
    // button row's rise.
    StartTask(Actions::Move(TransformOf(UIScoreParent), PV::v_0_0_0, SCORE_SLIDE_TIME));
    StartTask(Actions::FadeTo(goPanel, BACKDROP_ALPHA, BACKDROP_FADE_TIME));
    Task rise = Actions::Move(TransformOf(UIGameOverBottomButtons), BOTTOM_OVERSHOOT, BOTTOM_RISE_TIME);
    // Waiting here keeps the two moves of the bottom row apart: it first reaches y = 20 in 0.3
    // seconds, then the next move settles it in 0.2. Started together, both would drive the same
    // transform.
    co_await rise;
    StartTask(Actions::Move(TransformOf(UIGameOverBottomButtons), PV::v_0_0_0, BOTTOM_SETTLE_TIME));
    co_await NextFrame();
}

void UIGameOver::Replay() {
    Shared(&Buttons::Replay);
}

void UIGameOver::Home() {
    Shared(&Buttons::Home);
}

void UIGameOver::Back() {
    if (Navigation::Instance) Navigation::Instance->LoadScene(0, true);
}

void UIGameOver::Share() {
    Shared(&Buttons::Share);
}

void UIGameOver::Rate() {
    Shared(&Buttons::Rate);
}

void UIGameOver::Achievement() {
    Shared(&Buttons::Achievements);
}

void UIGameOver::Leaderboard() {
    Shared(&Buttons::Leaderboard);
}

void UIGameOver::Purchase() {
    Shared(&Buttons::Purchase);
}

void UIGameOver::OpenFreeGiftPanel() {
    AnalyticsService::ReprotToUA("FREE_GIFT_TAKEN");
    Shared(&Buttons::OpenFreeGiftPanel);
}

void UIGameOver::OpenCharacterGiftPanel() {
    AnalyticsService::ReprotToUA("CHARACTER_UNLOCK_OFFER_TAKEN");
    Shared(&Buttons::OpenCharacterGiftPanel);
}

void UIGameOver::GetCoinWithVideoWatch() {
    // Only this box goes away. The layout is not run again, so the other boxes keep their places.
    SetActive(UIGetCoinWithVideo, false);
    if (AdService::Instance) {
        // The callback can run after the panel is gone, so it holds a Ref and tests it. Only the
        // burst depends on the panel; the coins are given either way.
        Ref<UIGameOver> self = this;
        AdService::Instance->ShowVideoAd([self](bool) {
            StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, VIDEO_REWARD);
            if (IncentiveService::Instance) IncentiveService::Instance->ShowCoinGetEffect();
            // No home screen stands behind this panel, so the burst is also played here, where the player looks.
            if (self && self->coinParticle) self->coinParticle->Play();
        });
    }
    AnalyticsService::ReprotToUA("COIN_VIDEO_TAKEN");
}

void UIGameOver::FBLike() {
    AnalyticsService::ReprotToUA("SHARE_BUTTON_CLICKED");
    if (Instance && Instance->coinParticle) Instance->coinParticle->Play();
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->celebrate);
    // The reward and the flag that it was given together, so a kill between them cannot pay twice.
    {
        // The group lasts until the end of this block, so both writes are inside it and it has
        // closed before the box is hidden and the page opens.
        Prefs::Group reward;
        StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, LIKE_REWARD);
        IncentiveService::SetFlagToFBLiked();
    }
    SetActive(UIFBLike, false);
    // The reward does not depend on the page opening: a missing browser only logs.
    Application::OpenURL(CONSTANT::FB_PAGE);
}
