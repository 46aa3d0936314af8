/*
 * Times slow motion and switches the shared power state off. Update measures the slow-motion timer
 * against the current level's duration and, on expiry, goes through SetPowerToFalse, which also
 * stores the score with the spawner. EndPowers clears the flags itself and leaves that score and
 * the music alone. The flags are process-wide, so they outlast this object.
 */
#include "game/powerups/PowerUpManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/Player.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/SlowMotion.h"
#include "game/scoring/ScoreManager.h"

void PowerUpManager::Awake() {
    if (!Instance) Instance = this;
}

void PowerUpManager::Start() {
    if (slowMotionPanel) slowMotionColor = slowMotionPanel->color;
    // The flag may still be up from an earlier scene.
    SlowMotion::isInSlowMotion = false;
}

void PowerUpManager::Update() {
    // The first emitter and its bullets are made on the scene's first frame (the camera has measured the
    // screen by then), not at the first bullet pickup in play.
    if (bulletManagers.empty() && bulletManagerTemplate.build) {
        GameObject& emitter = ObjectPool::Create(bulletManagerTemplate, nullptr, bulletManagers);
        // PreloadBullets returns at once on a filled pool, so the emitter's own Start adds no
        // second batch.
        if (BulletManager* bullets = emitter.GetComponent<BulletManager>()) bullets->PreloadBullets();
    }
    const float dt = Time::deltaTime;
    EnemyManager* spawner = EnemyManager::Instance.Get();
    float targetAlpha = 0;
    if (SlowMotion::isInSlowMotion) {
        if (spawner) spawner->timeIntervalToSpawnEnemey = SLOW_SPAWN_INTERVAL;
        slowMotionTimer += dt;
        if (slowMotionTimer > currentSlowMotionPower) {
            slowMotionTimer = 0;
            SlowMotion::isInSlowMotion = false;
            SetPowerToFalse();
            if (SoundManager* sound = SoundManager::Instance.Get())
                sound->ChangeMusicPitch(sound->bgSound, NORMAL_MUSIC_PITCH, MUSIC_GLIDE_TIME, nullptr);
        }
        // The frame that ends slow motion still aims for the tint; the fade starts on the next
        // one.
        targetAlpha = SLOW_MOTION_TINT_ALPHA;
    } else {
        if (spawner) spawner->timeIntervalToSpawnEnemey = NORMAL_SPAWN_INTERVAL;
    }

    if (Image* panel = slowMotionPanel.Get()) {
        const Color target = slowMotionColor.WithAlpha(targetAlpha);
        // A 0.03 s frame closes a tenth of the remaining gap, and the clamp stops frames longer
        // than 0.3 s from overshooting the target.
        const float k = std::clamp(dt / TINT_BLEND_TIME, 0.0f, 1.0f);
        panel->color = Color::Lerp(panel->color, target, k);
    }
}

void PowerUpManager::SetPowerToFalse() {
    isInPower = false;
    EnemyManager::lastPowerGot = ScoreManager::score;
}

void PowerUpManager::EndPowers() {
    isInPower = false;
    SlowMotion::isInSlowMotion = false;
    slowMotionTimer = 0;
    Shield::isInShieldMode = false;
    Shield::currentHit = 0;
    if (Player* box = Player::Instance.Get())
        if (box->shield) box->shield->SetActive(false);
}

void PowerUpManager::ClearTint() {
    // Only the alpha: this may run before Start has read the scene's colour into slowMotionColor.
    if (Image* panel = slowMotionPanel.Get()) panel->color.a = 0;
}
