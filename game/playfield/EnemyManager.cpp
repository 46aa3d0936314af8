/*
 * Keeps the field supplied with falling objects. Start fills enemyList with a computed number of
 * clones per template. Update adds up frame time during a run and, once it exceeds the interval,
 * Release picks a recipe, takes a clone from the pool, places it at a random x on the spawn line
 * and activates it. The falling objects call back into the random getters on activation, to draw
 * their speeds and colour from the tables kept here.
 */
#include "game/playfield/EnemyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/services/Counters.h"
#include "engine/services/Random.h"
#include "engine/tasks/Time.h"
#include "game/flow/GlobalData.h"
#include "game/flow/RunLog.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Enemy.h"
#include "game/playfield/FallingObject.h"
#include "game/powerups/PowerUpManager.h"
#include "game/scoring/ScoreManager.h"

namespace {
template <typename T> const T& RandomEntry(const std::vector<T>& table) {
    // The upper bound is exclusive, so size() itself is never drawn. The table must not be empty;
    // the three getters check that before calling.
    return table[static_cast<std::size_t>(Random::Range(0, static_cast<int>(table.size())))];
}

EventCounter blocksReleasedCounter{"blocksReleased"};
EventCounter coinsReleasedCounter{"coinsReleased"};
EventCounter pickupsReleasedCounter{"pickupsReleased"};
EventCounter shieldPickupsCounter{"shieldPickupsReleased"};
EventCounter slowMotionPickupsCounter{"slowMotionPickupsReleased"};
EventCounter bulletPickupsCounter{"bulletPickupsReleased"};
EventCounter otherPickupsCounter{"otherPickupsReleased"};

// The report counts each kind of pickup by its template's name; the names are fixed by content.
EventCounter& PickupCounter(std::string_view templateName) {
    if (templateName == "ShieldMode") return shieldPickupsCounter;
    if (templateName == "SlowMotion") return slowMotionPickupsCounter;
    if (templateName == "BulletMode") return bulletPickupsCounter;
    return otherPickupsCounter;
}
} // namespace

void EnemyManager::Awake() {
    if (!Instance) Instance = this;
}

void EnemyManager::Start() {
    int clones = 0;
    for (std::size_t i = 0; i < templates.size(); ++i)
        clones += ClonesOf(i);
    enemyList.reserve(static_cast<std::size_t>(clones));
    for (std::size_t i = 0; i < templates.size(); ++i)
        ObjectPool::PreloadObjects(ClonesOf(i), templates[i], &GetTransform(), enemyList);
    // Every pooled block may be fading from a shot at once.
    int blocks = 0;
    Enemy* block = nullptr;
    for (const Ref<GameObject>& entry : enemyList)
        if (Enemy* enemy = entry ? entry->GetComponent<Enemy>() : nullptr) {
            block = enemy;
            blocks += 1;
        }
    // One block can reserve for all of them, because the count passed covers every pooled block.
    // With no block in the list there is nothing to reserve.
    if (block) block->ReserveDestroyings(blocks);
}

float EnemyManager::LongestFall() const {
    float slowest = FallingObject::SLOW_MOTION_SPEED;
    for (const float speed : enemyMoveSpeeds)
        slowest = std::min(slowest, speed);
    // A zero or negative speed in the table would never reach the removal line. Returning 0 makes
    // every count in ClonesOf fall back to CLONES_PER_TEMPLATE.
    if (slowest <= 0) return 0;
    // With the spawn line at y = 7 and a slowest speed of 2, the fall lasts (7 + 7) / 2 = 7
    // seconds.
    return (GetTransform().Position().y - FallingObject::REMOVAL_Y) / slowest;
}

int EnemyManager::ClonesOf(std::size_t index) const {
    const float fall = LongestFall();
    const auto atMost = [fall](float interval) {
        // A 7 second fall with releases 1 second apart gives ceil(7) + 1 = 8 clones; the extra one
        // covers a release at both ends of the span.
        return interval > 0 ? static_cast<int>(std::ceil(fall / interval)) + 1 : CLONES_PER_TEMPLATE;
    };
    const int inTheAir = atMost(std::min(PowerUpManager::NORMAL_SPAWN_INTERVAL, PowerUpManager::SLOW_SPAWN_INTERVAL));
    // Every release may be the same block.
    if (index < FIRST_BLOCK + BLOCK_TEMPLATES) return std::max(inTheAir, CLONES_PER_TEMPLATE);
    // One release in BLOCKS_PER_COIN + 1 is a coin.
    if (index == COIN_TEMPLATE) return std::max(inTheAir / (BLOCKS_PER_COIN + 1) + 1, CLONES_PER_TEMPLATE);
    // A pickup comes only once powerChanceInterval of score (seconds of play) has passed since the last.
    if (index >= FIRST_PICKUP) return std::max(atMost(powerChanceInterval), CLONES_PER_TEMPLATE);
    // Only index 2 gets here, the template between the blocks and the coin.
    return CLONES_PER_TEMPLATE;
}

void EnemyManager::Update() {
    // The timer stands still outside a run, so the wait goes on from where it stopped.
    if (!GlobalData::isInGamePlay || GlobalData::isGameOver) return;
    // A list without the coin and at least one pickup is a scene fault; release nothing from it.
    if (templates.size() <= FIRST_PICKUP) return;
    deltaTime += Time::deltaTime;
    if (deltaTime > timeIntervalToSpawnEnemey) Release();
}

void EnemyManager::Release() {
    const Template& recipe = ChooseTemplate();
    GameObject& object = ObjectPool::Object(recipe, &GetTransform(), enemyList);
    const float width = CameraService::screenWidth;
    const Vector3 line = GetTransform().Position();
    object.transform.SetPosition({Random::Range(-width, width), line.y, line.z});
    // Activated last, so that a reused clone starts from the spawn line and not from where it left
    // play.
    object.SetActive(true);
    // Reset to zero instead of reduced by the interval: a long frame still releases one object,
    // and releases stay at least an interval apart, which ClonesOf counts on.
    deltaTime = 0;
}

const Template& EnemyManager::ChooseTemplate() {
    // A score of 10 passes the bars 5 to 9, five of the twenty possible, so one draw in four;
    // above 24 every bar is passed.
    const float score = ScoreManager::score;
    const int last = static_cast<int>(templates.size()) - 1;
    // The random bar is drawn only when the first two conditions hold, as the && short-circuits.
    if (!PowerUpManager::isInPower && score - lastPowerGot > powerChanceInterval &&
        score > static_cast<float>(Random::Range(POWER_SCORE_MIN, POWER_SCORE_MAX + 1))) {
        lastPowerGot = score;
        // Range leaves out its upper bound, so last + 1 lets the final template be drawn. Update
        // has already made sure that at least one pickup exists.
        const Template& pickup = templates[static_cast<std::size_t>(Random::Range(FIRST_PICKUP, last + 1))];
        pickupsReleasedCounter.Count();
        if (RunRecord* run = RunLog::Playing()) run->pickupsReleased += 1;
        PickupCounter(pickup.name).Count();
        return pickup;
    }
    // After 25 blocks the count is 25; the next call that gets this far makes it 26 and releases
    // the coin. A pickup returns earlier and leaves the count as it was.
    lastCoinCount += 1;
    if (lastCoinCount > BLOCKS_PER_COIN) {
        lastCoinCount = 0;
        coinsReleasedCounter.Count();
        return templates[COIN_TEMPLATE];
    }
    blocksReleasedCounter.Count();
    return templates[static_cast<std::size_t>(Random::Range(FIRST_BLOCK, FIRST_BLOCK + BLOCK_TEMPLATES))];
}

float EnemyManager::RandomRotationSpeed(float fallback) const {
    return enemyRotationSpeeds.empty() ? fallback : RandomEntry(enemyRotationSpeeds);
}

float EnemyManager::RandomMoveSpeed(float fallback) const {
    return enemyMoveSpeeds.empty() ? fallback : RandomEntry(enemyMoveSpeeds);
}

Color EnemyManager::RandomColor(const Color& fallback) const {
    return enemySpriteColors.empty() ? fallback : RandomEntry(enemySpriteColors);
}
