/*
 * Plays the shot sound whenever a bullet is switched on, reused ones included.
 */
#include "game/powerups/Bullet.h"

#include "game/audio/SoundManager.h"

void Bullet::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->shoot);
}
