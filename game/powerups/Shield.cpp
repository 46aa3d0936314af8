/*
 * Switching the shield on raises the power and shield flags, restarts the hit count and zooms the
 * parts in.
 */
#include "game/powerups/Shield.h"

#include "engine/core/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/flow/PV.h"
#include "game/powerups/PowerUpManager.h"
#include "game/toolkit/Actions.h"

void Shield::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->shieldOpen);
    // Starts at 1, so a count of 3 means two hits absorbed.
    currentHit = 1;
    PowerUpManager::isInPower = true;
    isInShieldMode = true;
    for (const Ref<Transform>& part : shields)
        if (part) part->SetLocalScale(PV::v_0_0_0);
    for (const Ref<Transform>& part : shields)
        StartTask(Actions::ZoomTo(part, PV::v_1_1_1, POP_IN_TIME));
}
