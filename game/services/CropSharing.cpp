#include "game/services/CropSharing.h"

#include "engine/base/Debug.h"

void CropSharing::Awake() {
    if (!Instance) Instance = this;
}

void CropSharing::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CropSharing::CloseShare() {
    isShareOpened = false;
    Debug::Log("Share: card closed");
}
