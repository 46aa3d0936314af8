#pragma once
// The share card on the home screen after a run: a framed picture of the best score. Tapping it plays its
// open animation; the share button starts a share and marks the card open, and the next tap or the back
// key closes it. isShareOpened is true from the moment a share starts from the card until it is closed;
// the back key closes the card before anything else.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Animator;
class GameObject;
class Text;

class CropSharing : public Behaviour {
public:
    // The first created card.
    static inline ProcessWide<Ref<CropSharing>> Instance;
    static inline ProcessWide<bool> isShareOpened = false;

    // The framed area whose part of the screen is captured.
    Ref<GameObject> bounds;
    Ref<Text> shareScore;
    Ref<Animator> anim;

    void Awake() override;
    // Writes the stored best score into the card.
    void OnEnable() override;
    void OnDestroy() override;

    // The card's toggle: closes it when a share is open, else plays the open animation.
    void ReadyToShare();
    // Clears the open state and plays the close animation.
    void CloseShare();
    // Marks the card open and presses the shared Share button.
    void Share();
};
