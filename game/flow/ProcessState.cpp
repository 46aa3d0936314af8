#include "game/flow/ProcessState.h"

#include "game/audio/SoundManager.h"

// Every class with process-wide state adds its reset here.
void ResetProcessState() {
    SoundManager::isSound = false;
    SoundManager::isMusic = false;
}
