#pragma once
// The share card shown at game over. isShareOpened is true from the moment a share starts from the
// card until the card is closed; the back key closes the card before anything else.

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class CropSharing : public Behaviour {
public:
    // The first created card.
    static inline ProcessWide<Ref<CropSharing>> Instance;
    static inline ProcessWide<bool> isShareOpened = false;

    void Awake() override;
    void OnDestroy() override;

    // Closes the card's share state.
    void CloseShare();
};
