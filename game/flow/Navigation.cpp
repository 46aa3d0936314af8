#include "game/flow/Navigation.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "game/flow/BackHandler.h"
#include "game/flow/GlobalData.h"
#include "game/flow/RunControl.h"
#include "game/powerups/UIPowerUp.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"
#include "game/services/CropSharing.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float FADE_DURATION = 0.5f;
// Past both ends of 0..1, so the overlay is fully opaque, and fully clear, well inside the fade.
constexpr float FADE_IN_ALPHA = 1.2f;
constexpr float FADE_OUT_ALPHA = -0.1f;
} // namespace

void Navigation::Awake() {
    if (!Instance) Instance = this;
}

void Navigation::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Navigation::Update() {
    if (Input::BackPressed()) Back();
    // P pauses a run in play and resumes a paused one; an outside service's overlay keeps the keys.
    if (Input::GetKeyDown(Key::P) && !Input::IsBackCaptured()) {
        if (RunControl* run = RunControl::Current()) {
            if (GlobalData::isInPause)
                run->DoResume();
            else if (GlobalData::isInGamePlay)
                run->DoPause();
        }
    }
}

void Navigation::OnApplicationPause(bool isPaused) {
    // Going away and coming back both pause a run in play.
    (void)isPaused;
    if (RunControl* run = RunControl::Current(); run && GlobalData::isInGamePlay) run->DoPause();
}

void Navigation::OnSceneLoaded() {
    afterLoad = StartTask(AfterLoad());
}

void Navigation::LoadScene(int level, bool isToAnimate) {
    if (isLoading) return;
    // The fade-out after the start-up load may still be running; this load's overlay takes over.
    afterLoad.Stop();
    fadeOut.Stop();
    if (!isToAnimate) {
        isLoading = true;
        SceneManager::LoadScene(level);
        return;
    }
    StartTask(Loading(level));
}

Task Navigation::Loading(int level) {
    isLoading = true;
    if (panel) panel->color.a = 0;
    if (canvas) canvas->SetActive(true);
    StartTask(Actions::FadeTo(panel, FADE_IN_ALPHA, FADE_DURATION));
    co_await Seconds(loadingTime);
    SceneManager::LoadScene(level);
}

Task Navigation::AfterLoad() {
    fadeOut = StartTask(Actions::FadeTo(panel, FADE_OUT_ALPHA, FADE_DURATION));
    co_await Seconds(loadingTime);
    if (canvas) canvas->SetActive(false);
    isLoading = false;
}

void Navigation::Back() {
    if (CropSharing::isShareOpened) {
        if (CropSharing::Instance) CropSharing::Instance->CloseShare();
        return;
    }
    if (UIPowerUp::isPageOpen) {
        if (UIPowerUp::Instance) UIPowerUp::Instance->Back();
        return;
    }
    if (GlobalData::isInPause) {
        if (RunControl* run = RunControl::Current()) run->DoResume();
        return;
    }
    if (PopUp::Instance && PopUp::Instance->IsOpen()) {
        PopUp::Instance->Close(nullptr);
        return;
    }
    if (!GlobalData::isInGamePlay && currentActivePanel) {
        // Like a message to the panel: every behaviour on it that answers Back gets it, and an
        // inactive panel gets nothing.
        GameObject& target = *currentActivePanel;
        if (!target.ActiveInHierarchy()) return;
        std::vector<Ref<Behaviour>> receivers;
        for (const auto& component : target.Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); dynamic_cast<BackHandler*>(behaviour))
                receivers.push_back(behaviour);
        for (const Ref<Behaviour>& receiver : receivers)
            if (receiver) dynamic_cast<BackHandler*>(receiver.Get())->Back();
        return;
    }
    if (!GlobalData::isInGamePlay) {
        OpenExitConfirmation();
        return;
    }
    if (RunControl* run = RunControl::Current()) run->DoPause();
}

void Navigation::OpenExitConfirmation() {
    if (!PopUp::Instance) return;
    PopUp::Instance->Open(
        Messages::are_you_sure_you_want_to_exit, PopUp::Instance->warningImage, Messages::yes, Messages::no, false,
        [](bool) { Application::Quit(); }, [](bool) {});
}
