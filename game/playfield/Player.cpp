/*
 * Turns the box's contacts during a run into their effects: a block kills the box or costs the
 * shield a hit, and a pickup is credited and sent into its fade. The component checks run in a
 * fixed order and the first match decides. DestroyPlayer, which the platform calls too, ends the
 * run's record, hides the box, plays the death effects and hands over to RunControl last.
 */
#include "game/playfield/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Counters.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/RunControl.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/ShieldMode.h"
#include "game/powerups/SlowMotion.h"
#include "game/screens/UIPurchase.h"
#include "game/toolkit/Actions.h"

namespace {
EventCounter deathsCounter{"deaths"};
EventCounter shieldHitsAbsorbedCounter{"shieldHitsAbsorbed"};
EventCounter coinsCollectedCounter{"coinsCollected"};
constexpr float SHAKE_DURATION = 0.3f;
constexpr float SHAKE_MAGNITUDE = 0.3f;
constexpr float SHAKE_SPEED = 4.0f;
constexpr float SLOW_MUSIC_PITCH = 0.5f;
constexpr float MUSIC_GLIDE_TIME = 0.4f;

SoundManager* Sound() {
    return SoundManager::Instance.Get();
}
} // namespace

void Player::Awake() {
    if (!Instance) Instance = this;
}

bool Player::IsAlive() const {
    // Life is read from the picture's object, which DestroyPlayer deactivates; a box without a
    // sprite counts as dead.
    return sprite && sprite->GetGameObject().ActiveSelf();
}

void Player::PlayAt(ParticleSystem* burst, const Color& startColor, const Vector3& position) {
    if (!burst) return;
    // Colour and place are set before Play, so that the burst starts with them.
    burst->startColor = startColor;
    burst->GetTransform().SetPosition(position);
    burst->Play();
}

void Player::DestroyPlayer(RunRecord::Death cause) {
    // Platform calls this on every frame that the box is past the left edge, so without this check
    // one death would be counted again and again.
    if (GlobalData::isGameOver) return;
    RunLog::EndRun(cause);
    if (sprite) sprite->GetGameObject().SetActive(false);
    PlayAt(destroyParticle.Get(), color, GetTransform().Position());
    // The shake is started on the camera service, so it does not belong to the box that has just
    // been hidden.
    if (CameraService* camera = CameraService::Instance.Get())
        camera->StartTask(Actions::DoShake(&camera->GetTransform(), SHAKE_DURATION, SHAKE_MAGNITUDE, SHAKE_SPEED));
    deathsCounter.Count();
    if (RunControl* run = RunControl::Current()) run->DoGameOver();
}

void Player::SetNewCharacter(const Image& image) {
    if (sprite) sprite->picture = image.picture;
}

void Player::AbsorbHit(const Color& blockColor) {
    Shield::currentHit += 1;
    shieldHitsAbsorbedCounter.Count();
    if (RunRecord* run = RunLog::Playing()) run->shieldHits += 1;
    PowerUpManager* powers = PowerUpManager::Instance.Get();
    const int limit = powers ? powers->currentShieldTolaranceLimit : 0;
    // Counting from 0 with a limit of 2, the first two hits leave the shield up and the third
    // takes it down, as 2 < 3. Without a power-up manager the limit is 0 and the first hit ends
    // the shield.
    if (limit < Shield::currentHit) {
        Shield::isInShieldMode = false;
        if (powers) powers->SetPowerToFalse();
        if (shield) shield->SetActive(false);
    }
    if (Sound()) Sound()->PlaySound(Sound()->shieldHit);
    PlayAt(shieldParticle.Get(), blockColor, GetTransform().Position());
}

void Player::OnTriggerEnter2D(GameObject& other) {
    // Falling objects keep moving after a game over, so contacts can still arrive then and must
    // have no effect.
    if (!GlobalData::isInGamePlay || GlobalData::isGameOver) return;

    if (Enemy* block = other.GetComponent<Enemy>()) {
        if (!Shield::isInShieldMode) {
            DestroyPlayer();
            return;
        }
        // The burst takes the block's colour. The block itself is not removed here and falls on.
        AbsorbHit(block->enemySprite ? block->enemySprite->color : Color::White());
        return;
    }
    if (SlowMotion* slow = other.GetComponent<SlowMotion>()) {
        if (Sound()) Sound()->ChangeMusicPitch(Sound()->bgSound, SLOW_MUSIC_PITCH, MUSIC_GLIDE_TIME, nullptr);
        // Holds back the spawner, which releases no pickup while a power is on.
        PowerUpManager::isInPower = true;
        if (RunRecord* run = RunLog::Playing()) run->slowMotionPickups += 1;
        slow->DestroyObject();
        slow->SlowDown();
        return;
    }
    if (Coin* coin = other.GetComponent<Coin>()) {
        // Started on the coin and not on the box, so the fade belongs to the object it deactivates
        // at the end.
        coin->StartTask(coin->Destroying());
        if (Sound()) Sound()->PlaySound(Sound()->coin);
        StoreManager::GiveProduct(StoreManager::DEFAULT_VIRTUAL_CURENCY, 1);
        UIPurchase::UpdateCurrencyInfo();
        coinsCollectedCounter.Count();
        if (RunRecord* run = RunLog::Latest()) run->coins += 1;
        return;
    }
    if (ShieldMode* shieldPickup = other.GetComponent<ShieldMode>()) {
        if (RunRecord* run = RunLog::Playing()) run->shieldPickups += 1;
        shieldPickup->DestroyObject();
        if (shield) shield->SetActive(true);
        return;
    }
    if (BulletMode* bullets = other.GetComponent<BulletMode>()) {
        PowerUpManager::isInPower = true;
        if (RunRecord* run = RunLog::Playing()) run->bulletPickups += 1;
        bullets->StartTask(bullets->Destroying());
        if (PowerUpManager* powers = PowerUpManager::Instance.Get()) {
            // The emitter comes from the power-up manager's own list, so one that has gone
            // inactive is used again. Without a manager the pickup still fades and is recorded,
            // but no emitter appears.
            GameObject& emitter = ObjectPool::Object(powers->bulletManagerTemplate, nullptr, powers->bulletManagers);
            // A reused emitter may have been moved or scaled since its last use, so both are set
            // before it is activated.
            emitter.transform.SetPosition({0, 0, 0});
            emitter.transform.SetLocalScale({1, 1, 1});
            emitter.SetActive(true);
        }
    }
}
