#pragma once
// Releases a falling object at a fixed interval and decides what it is: a block, a coin after
// every 25 blocks, or a power-up pickup once the score allows. Its own world position is the spawn
// line; every clone is pooled under it from the scene's start.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/playfield/ObjectPool.h"

class EnemyManager : public Behaviour {
public:
    // Clones pooled up front of a template the spawner never releases.
    static constexpr int CLONES_PER_TEMPLATE = 5;
    static constexpr int FIRST_BLOCK = 0;
    static constexpr int BLOCK_TEMPLATES = 2;
    static constexpr int COIN_TEMPLATE = 3;
    static constexpr int FIRST_PICKUP = 4;
    // Blocks between two coins.
    static constexpr int BLOCKS_PER_COIN = 25;
    // The random score bar a pickup must pass: an integer in MIN..MAX.
    static constexpr int POWER_SCORE_MIN = 5;
    static constexpr int POWER_SCORE_MAX = 24;

    static inline ProcessWide<Ref<EnemyManager>> Instance;
    // The score at which the last pickup was released or the last power ended; lives for the process.
    static inline ProcessWide<float> lastPowerGot = 0;

    // 0, 1: blocks; 2: pooled, never chosen; 3: the coin; 4 and above: the pickups.
    std::vector<Template> templates;
    ObjectPool::List enemyList;
    // Seconds between releases; the power-up manager rewrites it every frame.
    float timeIntervalToSpawnEnemey = 1;
    // Seconds since the last release; starts at 1 so the scene's first run releases at once.
    float deltaTime = 1;
    std::vector<float> enemyRotationSpeeds{40, -40, 100, -100};
    std::vector<float> enemyMoveSpeeds{10, 20, 30};
    // The block palette.
    std::vector<Color> enemySpriteColors;
    // Score that must pass after lastPowerGot before a pickup may come.
    float powerChanceInterval = 5;
    // Blocks released since the last coin; kept across runs of the scene.
    int lastCoinCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Clones to pool up front for templates[index], so that play never grows the pool: every object in
    // the air was released within the longest fall, and releases are at least an interval apart.
    int ClonesOf(std::size_t index) const;

    // A uniformly random entry of the spin table, or fallback when it is empty.
    float RandomRotationSpeed(float fallback) const;
    // A uniformly random entry of the fall-speed table, or fallback when it is empty.
    float RandomMoveSpeed(float fallback) const;
    // A uniformly random palette colour, or fallback when the palette is empty.
    Color RandomColor(const Color& fallback) const;

private:
    // Seconds from the spawn line to the removal line at the slowest fall speed (slow motion's, or the table's).
    float LongestFall() const;
    const Template& ChooseTemplate();
    void Release();
};
