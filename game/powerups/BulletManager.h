#pragma once
// The bullet emitter a bullet pickup takes from the power-up manager's pool. It fires its level's
// number of bullets from the box at a fixed interval out of its own pool, keeps them rising, then
// waits until the last one is gone, ends the power and goes back to the pool (each stream starts
// afresh). Bullets ignore slow motion and game over; only pausing (frame time 0) stops them. A game
// over ends the power: the emitter fires no more and only lets its bullets finish.

#include <cstdint>
#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/playfield/ObjectPool.h"

class BulletManager : public Behaviour {
public:
    // The fewest bullets pooled up front.
    static constexpr int PRELOADED_BULLETS = 5;

    // The first live emitter.
    static inline ProcessWide<Ref<BulletManager>> Instance;

    Template bulletTemplate;
    ObjectPool::List bulletList;
    // Seconds between shots.
    float timeIntervalToSpawnEnemey = 1;
    // Seconds since the last shot; starting at 1, the first shot comes on the emitter's first frame.
    float deltaTime = 1;
    // The pool's size as of the last shot: the per-frame sweep covers this many bullets.
    int len = 0;
    // Units per second, straight up.
    float bulletMoveSpeed = 10;
    int currentBulletsShooted = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Fills the bullet pool once (Start does it for an emitter nobody prepared).
    void PreloadBullets();
    // The most bullets of one emitter that can be rising at once: one per interval over the longest flight.
    int MostInTheAir() const;

private:
    void Fire();
    bool AnyBulletActive() const;

    // The run this emitter belongs to has ended.
    bool isRunOver = false;
    // Indices into bulletList, ascending, of the bullets fired and not yet seen back in the pool: the
    // sweep reads these alone, not the pooled bullets, which lie cold elsewhere in memory. Bullets
    // are released only by Fire, so every active one is listed.
    std::vector<std::uint32_t> inFlight;
};
