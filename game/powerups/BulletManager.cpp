#include "game/powerups/BulletManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"
#include "engine/core/World.h"
#include "engine/services/Counters.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Time.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Player.h"
#include "game/powerups/PowerUpManager.h"

namespace {
EventCounter bulletsFiredCounter{"bulletsFired"};
} // namespace

void BulletManager::Awake() {
    if (!Instance) Instance = this;
}

void BulletManager::OnEnable() {
    if (!Instance) Instance = this;
    deltaTime = 1;
    len = 0;
    currentBulletsShooted = 0;
    isRunOver = false;
}

void BulletManager::OnDisable() {
    if (Instance.Get() == this) Instance = nullptr;
}

void BulletManager::Start() {
    PreloadBullets();
}

void BulletManager::PreloadBullets() {
    if (!bulletList.empty()) return;
    const int count = std::max(MostInTheAir(), PRELOADED_BULLETS);
    bulletList.reserve(static_cast<std::size_t>(count));
    inFlight.reserve(static_cast<std::size_t>(count));
    ObjectPool::PreloadObjects(count, bulletTemplate, &GetTransform(), bulletList);
}

int BulletManager::MostInTheAir() const {
    // A live box is on screen, so a bullet rises at most the screen's height twice over before it leaves.
    const float longestFlight = 2 * CameraService::screenHeight / bulletMoveSpeed;
    if (!(longestFlight > 0) || !(timeIntervalToSpawnEnemey > 0)) return PRELOADED_BULLETS;
    return static_cast<int>(std::ceil(longestFlight / timeIntervalToSpawnEnemey)) + 1;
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
            // Back to the power-up manager's pool, its bullets with it.
            GetGameObject().SetActive(false);
            return;
        }
    }

    const float top = CameraService::screenHeight;
    // Every bullet rises by the same step, turned by its own rotation.
    const Vector3 rise{0, bulletMoveSpeed * dt, 0};
    // The bullets of the pool's first len entries that are active, in pool order; one found back in
    // the pool leaves the list. Those beyond len (fired before the emitter last went back to its
    // pool) wait for the next shot to bring them into the sweep again. Switching a bullet off
    // changes neither list, so the sweep holds on to where they are.
    const std::uint32_t swept = static_cast<std::uint32_t>(len);
    const Ref<GameObject>* const pool = bulletList.data();
    std::uint32_t* const listed = inFlight.data();
    const std::size_t count = inFlight.size();
    std::size_t kept = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::uint32_t i = listed[n];
        if (i >= swept) {
            listed[kept++] = i;
            continue;
        }
        GameObject* bullet = pool[i].Get();
        if (!bullet || !bullet->ActiveSelf()) continue;
        Transform& transform = bullet->transform;
        transform.SetPosition(transform.Position() + Math::Turn(transform.Rotation(), rise));
        if (transform.Position().y > top)
            bullet->SetActive(false);
        else
            listed[kept++] = i;
    }
    inFlight.resize(kept);
}

void BulletManager::Fire() {
    GameObject& bullet = ObjectPool::Object(bulletTemplate, &GetTransform(), bulletList);
    // A clone just made is the last entry; a reused one is found by its handle.
    std::uint32_t index = static_cast<std::uint32_t>(bulletList.size() - 1);
    while (bulletList[index].Get() != &bullet)
        --index;
    // Room grows with the pool's, never on its own.
    if (inFlight.capacity() < bulletList.capacity()) inFlight.reserve(bulletList.capacity());
    if (const auto at = std::lower_bound(inFlight.begin(), inFlight.end(), index); at == inFlight.end() || *at != index)
        inFlight.insert(at, index);
    bullet.transform.SetPosition(Player::Instance->GetTransform().Position());
    bullet.SetActive(true);
    deltaTime = 0;
    len = static_cast<int>(bulletList.size());
    currentBulletsShooted += 1;
    bulletsFiredCounter.Count();
}

bool BulletManager::AnyBulletActive() const {
    for (const std::uint32_t i : inFlight) {
        if (i >= static_cast<std::uint32_t>(len)) break;
        const GameObject* bullet = bulletList[i].Get();
        if (bullet && bullet->ActiveSelf()) return true;
    }
    return false;
}
