/*
 * Checks each frame whether the store is saved and switches the notice only when its state
 * differs.
 */
#include "game/screens/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"

void SaveNotice::Update() {
    GameObject* shown = notice.Get();
    if (!shown) return;
    const bool isUnsaved = !Prefs::IsSaved();
    if (shown->ActiveSelf() != isUnsaved) shown->SetActive(isUnsaved);
}
