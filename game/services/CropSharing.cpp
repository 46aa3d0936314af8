/*
 * Drives the share card with animator triggers, while isShareOpened decides which way a tap goes.
 */
#include "game/services/CropSharing.h"

#include "engine/fx/Animator.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/Buttons.h"

void CropSharing::Awake() {
    if (!Instance) Instance = this;
}

void CropSharing::OnEnable() {
    if (shareScore) ScoreManager::SetScore(shareScore.Get(), ScoreManager::GetBestScore());
}

void CropSharing::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CropSharing::ReadyToShare() {
    // Share sets the flag, not this method, so taps before a share fire the open trigger again,
    // and the first tap after one closes the card.
    if (isShareOpened) {
        CloseShare();
        return;
    }
    if (anim) anim->SetTrigger("prepareToShare");
}

void CropSharing::CloseShare() {
    isShareOpened = false;
    if (anim) anim->SetTrigger("closeShare");
}

void CropSharing::Share() {
    isShareOpened = true;
    if (Buttons::Instance) Buttons::Instance->Share();
}
