#pragma once
// The coin-shop panel. Its behaviour is the back button that returns to the home menu, the balance
// refresh hook that coin pickups call, and the not-enough-coins shake.

#include "engine/Behaviour.h"
#include "engine/Effects.h"
#include "engine/Graphics.h"
#include "engine/Object.h"
#include "engine/ProcessWide.h"
#include "game/flow/BackHandler.h"

class UIPurchase : public Behaviour, public BackHandler {
public:
    static inline ProcessWide<Ref<UIPurchase>> Instance;

    Ref<Animator> notEnoughVCAnim;
    Ref<Text> currency;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Click, then the home menu replaces this panel; also what the back key reaches.
    void Back() override;
    // Called after every collected coin and when the panel shows; it changes nothing on screen.
    static void UpdateCurrencyInfo();
    // Restarts the panel's shake and plays the not-enough-coins sound; nothing without a panel.
    static void NotEnoughVC();
};
