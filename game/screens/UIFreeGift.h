#pragma once
// The free-gift panel: a gift box drops in and squashes as it lands; a tap opens it, records the
// opening for the offer rules, and after the opening animation grants the gift (20 coins), shown
// as a number with a coin burst. The back action returns to a fresh game-over panel, but not while
// the box is opening.

#include <array>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/BackHandler.h"

class Animator;
class GameObject;
class ParticleSystem;
class Text;

class UIFreeGift : public Behaviour, public BackHandler {
public:
    // Where the box starts its drop, above its resting place.
    static constexpr float DROP_HEIGHT = 530;

    // Set while the panel is active.
    static inline ProcessWide<Ref<UIFreeGift>> Instance;

    Ref<GameObject> backButton;
    // The tap hint, hidden once the box starts opening.
    Ref<GameObject> tutorial;
    // The closed box, the tap target.
    Ref<GameObject> UIGiftBox;
    // Carries the box's drop and squash.
    Ref<GameObject> UIGiftBoxHolder;
    // Plays the opening on the trigger "triggerToOpen".
    Ref<Animator> UIGiftBoxAnimator;
    Ref<Text> UIGiftValue;
    Ref<ParticleSystem> coinParticleSystem;
    // The panel may be closed; false while the box opens.
    bool isToClose = true;
    // The possible gift amounts.
    std::array<int, 2> giftvalues{20, 20};

    void OnEnable() override;
    void OnDisable() override;

    // The box's tap: starts the opening, once; ignored while an opening runs or after it.
    void OpenGiftBox();
    // Click, then a fresh game-over panel replaces this one; nothing while the box opens.
    void Back() override;

private:
    Task DropIn();
    Task Opening();
};
