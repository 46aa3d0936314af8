#pragma once
// The home screen, which doubles as the game-over menu: logo, play and power-up buttons, the coin
// shop and settings, score boxes, sound and music switches, two rows of extra buttons swapped by
// the settings toggle, badges and the rewarded-video offer. It owns its slide-out and slide-in
// sequences and is the registered Instance only while its object is active.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/BackHandler.h"
#include "game/toolkit/Callback.h"

class GameObject;
class Image;
class ParticleSystem;
class Text;
class UI;
class UIPowerUp;
class UISettings;

class UIHome : public Behaviour, public BackHandler {
public:
    static inline ProcessWide<Ref<UIHome>> Instance;

    Ref<GameObject> logoParent;
    Ref<GameObject> newRecord;
    Ref<GameObject> playButton;
    Ref<Image> playButtonImage;
    Ref<GameObject> powerUpButton;
    Ref<Image> powerUpButtonImage;
    Ref<GameObject> settingsButton;
    Ref<GameObject> inapButton;
    Ref<GameObject> score;
    Ref<GameObject> bestScore;
    Ref<Text> UIGameOverScore;
    Ref<Text> UIGameOverBestScore;
    // The power-up level page, shown by the power-up button.
    Ref<GameObject> powerUp;
    Ref<UIPowerUp> uiPowerUp;
    Ref<GameObject> powerAlert;
    Ref<GameObject> purchaseAlert;
    Ref<GameObject> cropSharing;
    Ref<Image> UISound;
    Ref<Image> UIMusic;
    // The two button rows that the settings toggle swaps.
    Ref<GameObject> buttons;
    Ref<GameObject> settingsMoreButton;
    Ref<UISettings> uiSettings;
    Ref<GameObject> watchVideo;
    Ref<ParticleSystem> coinParticle;
    // The gift offers shown after a run, and the strip that holds them.
    Ref<GameObject> offerStrip;
    Ref<GameObject> freeGiftOffer;
    Ref<GameObject> characterGiftOffer;
    // The distance between the two offers' centres when both show; one alone stands in the middle.
    float offerSpacing = 320;
    bool isTogglingSettingsButton = false;

    void Awake() override;
    void OnEnable() override;
    // Space or Return plays, when nothing has the keyboard's focus and the play button is in reach.
    void Update() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the coin-shop badge exactly when the balance is 100 coins or more.
    void CheckToShowAlert();
    // The slide-out; the panel controller starts it on its own object. At the end isDone runs with true, then the
    // home screen goes off and the controller's tutorial comes on.
    Task HidingHomeMenu(Callback isDone, Ref<UI> controller);
    // The slide-in back to the resting places; isDone runs with true at the end.
    Task ShowingHomeMenu(Callback isDone);
    // Swaps the two button rows; ignored while a swap runs.
    void ToggleSettingsButton();
    // The rewarded-video offer: hides its button and asks the ad service for a video worth 20 coins.
    void WatchVideo();
    // After a run, shows the strip with each gift offer that is due; hides it when none is.
    void CheckOfferStrip();
    // Closes the settings panel if open; otherwise, outside a run, asks whether to quit.
    void Back() override;

    // Button handlers, forwarded to the shared handlers.
    void Play();
    void PowerUp();
    void Purchase();
    void Settings();
    void Sound();
    void Music();
    void Achievement();
    void Leaderboard();
    void Rate();
    void Like();
    void Follow();
    // The gift offers: each is reported as taken, then its panel replaces the home screen.
    void OpenFreeGiftPanel();
    void OpenCharacterGiftPanel();

private:
    Task SwapSettingsRows();
    // Which way the running swap goes, so a swap cut short can be settled.
    bool isSwappingToMoreRow = false;
};
