/*
 * Turns button presses into calls on the run control, navigation, panels, social service and sound
 * manager. The handlers hold no state of their own beyond the registered Instance, and a target
 * that is tested and found absent leaves the press with no effect but its click. Click is static,
 * so the sound callback can use it without a Buttons object.
 */
#include "game/screens/Buttons.h"

#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "game/audio/SoundManager.h"
#include "game/flow/CONSTANT.h"
#include "game/flow/GlobalData.h"
#include "game/flow/Navigation.h"
#include "game/flow/RunControl.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/screens/UISettings.h"
#include "game/services/SocialService.h"

void Buttons::Awake() {
    if (!Instance) Instance = this;
}

void Buttons::OnDestroy() {
    // Destroying a second Buttons object leaves the registered one in place.
    if (Instance == this) Instance = nullptr;
}

void Buttons::Click() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->button);
}

void Buttons::Play() {
    Click();
    if (RunControl* run = RunControl::Current()) run->DoPlay();
}

void Buttons::Resume() {
    Click();
    if (RunControl* run = RunControl::Current()) run->DoResume();
}

void Buttons::Replay() {
    Click();
    if (RunControl* run = RunControl::Current()) run->DoReplay();
}

void Buttons::Home() {
    Click();
    if (Navigation::Instance) Navigation::Instance->LoadScene(0, true);
}

// Works only from a paused run. It plays no click itself because Home, called last, does.
void Buttons::HomeFromPause() {
    if (!GlobalData::isInPause) return;
    // Both flags change before DoResume, so whatever that call runs already finds the run over.
    GlobalData::isInGamePlay = false;
    GlobalData::isGameOver = true;
    if (RunControl* run = RunControl::Current()) run->DoResume();
    Home();
}

void Buttons::PowerUp() {
    Click();
    if (UIHome::Instance && UIHome::Instance->powerUp) UIHome::Instance->powerUp->SetActive(true);
}

void Buttons::Setting() {
    Click();
    if (UIHome::Instance && UIHome::Instance->uiSettings) UIHome::Instance->uiSettings->GetGameObject().SetActive(true);
}

void Buttons::Purchase() {
    Click();
    if (UI::Instance) UI::Instance->ActivePanel(UI::Instance->purchasePageTemplate);
}

void Buttons::OpenFreeGiftPanel() {
    Click();
    if (UI::Instance) UI::Instance->ActivePanel(UI::Instance->freeGiftTemplate);
}

void Buttons::OpenCharacterGiftPanel() {
    Click();
    if (UI::Instance) UI::Instance->ActivePanel(UI::Instance->characterGiftTemplate);
}

void Buttons::Leaderboard() {
    Click();
    SocialService::ShowLeaderBoard();
}

void Buttons::Achievements() {
    Click();
    SocialService::ShowAchievement();
}

void Buttons::Share() {
    Click();
    // Sharing goes through the service's instance, unlike the static leaderboard and achievement
    // calls, so it needs the check.
    if (SocialService::Instance) SocialService::Instance->Share(true);
}

void Buttons::Rate() {
    Click();
    Application::OpenURL(CONSTANT::RATE_URL);
}

void Buttons::Like() {
    Click();
    Application::OpenURL(CONSTANT::FB_PAGE);
}

void Buttons::Follow() {
    Click();
    Application::OpenURL(CONSTANT::TWITTER_PAGE);
}

void Buttons::ToggleSound() {
    // The click comes after the switch: heard when sound goes on, silent when it goes off.
    if (SoundManager::Instance) SoundManager::Instance->ToggleSound([](bool) { Click(); });
}

void Buttons::ToggleMusic() {
    // The callback is deliberately empty: the switch is made without a click.
    if (SoundManager::Instance) SoundManager::Instance->ToggleMusic([](bool) {});
}
