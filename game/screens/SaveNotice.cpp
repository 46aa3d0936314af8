#include "game/screens/SaveNotice.h"

#include "engine/Engine.h"

void SaveNotice::Update() {
    GameObject* shown = notice.Get();
    if (!shown) return;
    const bool isUnsaved = !Prefs::IsSaved();
    if (shown->ActiveSelf() != isUnsaved) shown->SetActive(isUnsaved);
}
