#include "game/powerups/BulletManager.h"

#include "engine/base/Math.h"
#include "engine/core/World.h"
#include "engine/services/Counters.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Time.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Player.h"
#include "game/powerups/PowerUpManager.h"

void BulletManager::Awake() {
    if (!Instance) Instance = this;
}

void BulletManager::Start() {
    ObjectPool::PreloadObjects(PRELOADED_BULLETS, bulletTemplate, &GetTransform(), bulletList);
}

void BulletManager::Update() {
    // The power ends with its run: no shots after that, even once the box is back for the next
    // run, and the drain's end leaves the power state alone, which by then is the next run's.
    if (GlobalData::isGameOver) isRunOver = true;
    // When the first emitter has gone, the next live one takes over as Instance.
    if (!Instance) Instance = this;
    const float dt = Time::deltaTime;
    deltaTime += dt;
    if (deltaTime > timeIntervalToSpawnEnemey) {
        PowerUpManager* powers = PowerUpManager::Instance.Get();
        const int limit = powers ? powers->currentBulletLimit : 0;
        const Player* player = Player::Instance.Get();
        if (!isRunOver && currentBulletsShooted < limit && player && player->IsAlive()) {
            Fire();
        } else if (!AnyBulletActive()) {
            if (powers && !isRunOver) powers->SetPowerToFalse();
            GetGameObject().GetWorld().Destroy(GetGameObject());
        }
    }

    const float top = CameraService::screenHeight;
    const float rise = bulletMoveSpeed * dt;
    for (int i = 0; i < len; ++i) {
        GameObject* bullet = bulletList[static_cast<std::size_t>(i)].Get();
        if (!bullet) continue;
        Transform& transform = bullet->transform;
        if (bullet->ActiveSelf())
            transform.SetPosition(transform.Position() + transform.Rotation() * Vector3{0, rise, 0});
        if (transform.Position().y > top) bullet->SetActive(false);
    }
}

void BulletManager::Fire() {
    GameObject& bullet = ObjectPool::Object(bulletTemplate, &GetTransform(), bulletList);
    bullet.transform.SetPosition(Player::Instance->GetTransform().Position());
    bullet.SetActive(true);
    deltaTime = 0;
    len = static_cast<int>(bulletList.size());
    currentBulletsShooted += 1;
    CountEvent("bulletsFired");
}

bool BulletManager::AnyBulletActive() const {
    for (int i = 0; i < len; ++i) {
        const GameObject* bullet = bulletList[static_cast<std::size_t>(i)].Get();
        if (bullet && bullet->ActiveSelf()) return true;
    }
    return false;
}
