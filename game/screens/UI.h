#pragma once
// The panel controller: owns the canvas that every menu panel lives on and the templates they are
// made from. It swaps the current panel for a fresh copy of a template, takes the home screen away
// when a run starts and brings it back as the game-over menu when the run ends. Its sequences run
// on its own object, which stays active for the whole scene, so they outlive the home screen.

#include <string>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/toolkit/Callback.h"

class GameObject;

class UI : public Behaviour {
public:
    static inline ProcessWide<Ref<UI>> Instance;

    // Parent of every panel that ActivePanel makes.
    Ref<GameObject> canvas;
    Template homeMenuTemplate;
    Template gameOverTemplate;
    Template freeGiftTemplate;
    Template characterGiftTemplate;
    Template purchasePageTemplate;
    // The game service's views, opened over the panel the player was on.
    Template leaderboardTemplate;
    Template achievementsTemplate;
    // The play hints, shown each time the home screen has gone at a run start.
    Ref<GameObject> tutorial;
    Ref<GameObject> UIGamePlay;
    Ref<GameObject> UIPause;
    Ref<GameObject> currentActivePanel;
    // The game-over menu of the last run has finished showing (its one-second step has run). A
    // home screen made after that shows the share card; one made earlier leaves it to that step.
    bool isGameOverMenuShown = false;

    void Awake() override;
    void Start() override;

    // Destroys the current panel and makes a fresh copy of the template current; an empty template
    // (no recipe) only removes the current panel and returns nullptr.
    GameObject* ActivePanel(const Template& panelTemplate);
    // Slides the home screen out, then calls isHidden(true), deactivates the home screen and shows
    // the hints; with no active home screen it calls isHidden(true) at once.
    void HideHomeMenu(Callback isHidden);
    // Shows the current panel again now and, one second of frame time later, calls isShown(true),
    // slides the home screen's buttons back in and hides the gameplay panel.
    void ShowGameOverMenu(Callback isShown);
    // Shows the gameplay panel.
    void ShowGamePlayMenu();
    // Makes the template current and remembers the panel it replaced, for ReturnFromView.
    GameObject* OpenView(const Template& viewTemplate);
    // Brings back a fresh copy of the panel the last OpenView replaced (the home menu if it was none).
    void ReturnFromView();

private:
    Task GameOverSequence(Callback isShown);

    std::string returnPanel;
};
