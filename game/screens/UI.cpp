/*
 * Keeps one current panel and replaces it by destroying it and instantiating a template. OpenView
 * and ReturnFromView build on ActivePanel and use the panel's name to find the way back. The start
 * and end of a run go through coroutines on this object, and isGameOverMenuShown tells whether the
 * end sequence has reached its menu step.
 */
#include "game/screens/UI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/flow/Navigation.h"
#include "game/flow/PV.h"
#include "game/screens/UIHome.h"

void UI::Awake() {
    if (!Instance) Instance = this;
}

void UI::Start() {
    if (SoundManager::Instance) {
        SoundManager::Instance->CheckSound();
        SoundManager::Instance->CheckMusic();
    }
}

GameObject* UI::ActivePanel(const Template& panelTemplate) {
    World& world = GetGameObject().GetWorld();
    if (currentActivePanel) world.Destroy(*currentActivePanel);
    currentActivePanel = nullptr;
    if (!panelTemplate.build) return nullptr;

    GameObject& panel = world.Instantiate(panelTemplate, canvas ? &canvas->transform : nullptr);
    panel.transform.SetLocalPosition({0, 0, 0});
    panel.transform.SetLocalScale({1, 1, 1});
    // Anchors at opposite corners with no size difference stretch the panel over its whole parent,
    // whatever the parent's size.
    if (auto* rect = panel.GetComponent<RectTransform>()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
    }
    // OpenView saves this name and ReturnFromView compares it with the template names, so the two
    // must stay equal.
    panel.name = panelTemplate.name;
    currentActivePanel = panel;
    if (Navigation::Instance) Navigation::Instance->currentActivePanel = panel;
    return &panel;
}

GameObject* UI::OpenView(const Template& viewTemplate) {
    // The name is copied before ActivePanel destroys the panel it belongs to. With no current
    // panel it is empty.
    returnPanel = currentActivePanel ? currentActivePanel->name : std::string();
    return ActivePanel(viewTemplate);
}

void UI::ReturnFromView() {
    // Only these three templates can be returned to by name; any other saved name ends at the home
    // menu below. The build check skips templates that have no recipe.
    for (const Template* candidate : {&gameOverTemplate, &purchasePageTemplate, &freeGiftTemplate})
        if (candidate->build && candidate->name == returnPanel) {
            ActivePanel(*candidate);
            return;
        }
    ActivePanel(homeMenuTemplate);
}

void UI::HideHomeMenu(Callback isHidden) {
    Ref<UIHome> home = UIHome::Instance;
    if (!home || !home->GetGameObject().ActiveInHierarchy()) {
        Invoke(isHidden, true);
        return;
    }
    // Started here, not on the home screen, so switching the home screen off at its end does not stop it. The
    // callback goes in as it is: wrapping it in another would allocate at every run's start.
    StartTask(home->HidingHomeMenu(std::move(isHidden), this));
}

void UI::ShowGameOverMenu(Callback isShown) {
    isGameOverMenuShown = false;
    if (currentActivePanel) currentActivePanel->SetActive(true);
    StartTask(GameOverSequence(std::move(isShown)));
}

Task UI::GameOverSequence(Callback isShown) {
    co_await PV::wait_1s;
    // Set before the callback runs, so code called from there already sees the menu as shown.
    isGameOverMenuShown = true;
    Invoke(isShown, true);
    if (UIHome::Instance) StartTask(UIHome::Instance->ShowingHomeMenu([](bool) {}));
    if (UIGamePlay) UIGamePlay->SetActive(false);
}

void UI::ShowGamePlayMenu() {
    isGameOverMenuShown = false;
    if (UIGamePlay) UIGamePlay->SetActive(true);
}
