#include "game/playfield/Enemy.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Counters.h"
#include "game/flow/PV.h"
#include "game/flow/RunLog.h"
#include "game/playfield/EnemyManager.h"
#include "game/powerups/Bullet.h"
#include "game/toolkit/Actions.h"

namespace {
EventCounter blocksShotCounter{"blocksShot"};
constexpr float DESTROY_TIME = 0.2f;
} // namespace

void Enemy::OnEnable() {
    isShot = false;
    if (enemySprite) enemySprite->GetTransform().SetLocalScale(PV::v_1_1_1);
    // Spin, then speed, then colour: the order of draws a seeded replay relies on.
    DrawSpeeds();
    if (enemySprite) {
        if (const EnemyManager* spawner = EnemyManager::Instance.Get())
            enemySprite->color = spawner->RandomColor(enemySprite->color.WithAlpha(1));
        else
            enemySprite->color.a = 1;
    }
}

void Enemy::OnTriggerEnter2D(GameObject& other) {
    if (other.layer != Bullet::LAYER) return;
    other.SetActive(false);
    // A block still fading from a shot stops further bullets but is counted once.
    if (!isShot) {
        isShot = true;
        blocksShotCounter.Count();
        if (RunRecord* run = RunLog::Latest()) run->blocksShot += 1;
        if (shot) shot(GetTransform().Position(), enemySprite ? enemySprite->color.WithAlpha(1) : Color::White());
    }
    DestroyEnemy();
}

void Enemy::DestroyEnemy() {
    StartTask(Destroying());
}

void Enemy::ReserveDestroyings(int count) {
    // Tasks that never start free their frames into the pool's lists when dropped; held all at once,
    // the lists end up with count frames of each kind.
    std::vector<Task> tasks;
    tasks.reserve(static_cast<std::size_t>(std::max(count, 0)) * 3);
    for (int i = 0; i < count; ++i) {
        tasks.push_back(Destroying());
        tasks.push_back(Actions::ZoomTo(nullptr, PV::v_2_2_2, DESTROY_TIME));
        tasks.push_back(Actions::FadeTo(enemySprite, 0.0f, DESTROY_TIME));
    }
}

Task Enemy::Destroying() {
    Ref<Transform> picture = enemySprite ? &enemySprite->GetTransform() : nullptr;
    StartTask(Actions::ZoomTo(picture, PV::v_2_2_2, DESTROY_TIME));
    Task fade = Actions::FadeTo(enemySprite, 0.0f, DESTROY_TIME);
    co_await fade;
    GetGameObject().SetActive(false);
}
