// One headless frame of the whole game at a busy moment (slow motion piling blocks up, coins and
// pickups in the air, a bullet stream rising), beside a flat-array loop that does the same motion
// and overlap work on the same number of objects. The ratio of the two says what the engine's
// objects, behaviours and trigger pairs cost over the bare arithmetic. The population holds
// steady however long the run: pickups are topped up (never the bullet pickup, whose catch clones
// an emitter) and any emitter beyond the first is retired, both outside the timed work; the
// counters give the population measured during the timed frames. The frames are timed by hand on a
// steady clock, in stretches between two looks at the population: the benchmark's own pause reads
// the thread's CPU time, a system call of about 1 µs here, and its resume's read lands in the timed
// frames, where it would add 1.5 % to a frame; a steady clock's read costs about 30 ns, and counting
// the pools about 2,000 instructions, 1 % of the frames between two looks.
//
//   build/skelmo_bench --benchmark_filter=Playfield
//
// SKELMO_BENCH_FRAMES=N runs the busy frame for exactly N timed frames (one run), so instruction counts
// at two lengths give the cost of one frame: Δinstructions ÷ ΔN under valgrind --tool=callgrind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "bench/support/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Random.h"
#include "engine/tasks/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalData.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/FallingPickup.h"
#include "game/playfield/ObjectPool.h"
#include "game/playfield/Player.h"
#include "game/powerups/Bullet.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Shield.h"
#include "game/powerups/SlowMotion.h"

namespace {
constexpr float FRAME = 1.0f / 60.0f;
// Coins and pickups kept in the air at the busy moment.
constexpr int PICKUPS_IN_AIR = 6;
constexpr int TOP_UP_EVERY = 30;
// Frames of play before the population is measured, and frames it is averaged over.
constexpr int FILL_FRAMES = 1200;
constexpr int SAMPLES = 1200;

struct Population {
    int blocks = 0, pickups = 0, bullets = 0;
};

Population Count(const Engine& engine) {
    Population population;
    for (const auto& object : engine.Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        if (object->GetComponent<Enemy>())
            population.blocks++;
        else if (object->GetComponent<FallingPickup>())
            population.pickups++;
        else if (object->GetComponent<Bullet>())
            population.bullets++;
    }
    return population;
}

// The same count from the pools that hold every falling object and bullet, with each pooled object's
// kind looked up once: a few dozen handle reads, cheap enough to take between two timed frames.
struct PooledCount {
    enum Kind : std::uint8_t { OTHER, BLOCK, PICKUP };
    std::vector<Kind> kinds;

    Population operator()() {
        Population population;
        if (const EnemyManager* spawner = EnemyManager::Instance.Get()) {
            // Pools only grow at their end: a clone made since the last count gets its kind now.
            const auto& list = spawner->enemyList;
            if (kinds.size() > list.size()) kinds.clear();
            for (std::size_t i = kinds.size(); i < list.size(); ++i) {
                const GameObject* object = list[i].Get();
                kinds.push_back(!object                                 ? OTHER
                                : object->GetComponent<Enemy>()         ? BLOCK
                                : object->GetComponent<FallingPickup>() ? PICKUP
                                                                        : OTHER);
            }
            for (std::size_t i = 0; i < list.size(); ++i) {
                const GameObject* object = list[i].Get();
                if (!object || !object->ActiveInHierarchy()) continue;
                population.blocks += kinds[i] == BLOCK;
                population.pickups += kinds[i] == PICKUP;
            }
        }
        for (const Ref<GameObject>& emitter : PowerUpManager::Instance->bulletManagers) {
            const GameObject* object = emitter.Get();
            if (!object || !object->ActiveInHierarchy()) continue;
            if (const auto* stream = object->GetComponent<BulletManager>())
                for (const Ref<GameObject>& entry : stream->bulletList)
                    if (const GameObject* bullet = entry.Get(); bullet && bullet->ActiveInHierarchy())
                        population.bullets++;
        }
        return population;
    }
};

// Keeps coins and pickups falling: releases more from the spawner's pool at the spawn line.
void TopUpPickups(int inAir) {
    EnemyManager* spawner = EnemyManager::Instance.Get();
    if (!spawner) return;
    for (std::size_t t = EnemyManager::COIN_TEMPLATE; t < spawner->templates.size() && inAir < PICKUPS_IN_AIR; ++t) {
        if (spawner->templates[t].name == "BulletMode") continue;
        GameObject& object = ObjectPool::Object(spawner->templates[t], &spawner->GetTransform(), spawner->enemyList);
        const Vector3 line = spawner->GetTransform().Position();
        object.transform.SetPosition(
            {Random::Range(-CameraService::screenWidth, CameraService::screenWidth), line.y, 0});
        object.SetActive(true);
        inAir++;
    }
}

// Whether a caught bullet pickup started a further emitter.
bool HasExtraEmitter() {
    int running = 0;
    for (const Ref<GameObject>& emitter : PowerUpManager::Instance->bulletManagers)
        if (const GameObject* object = emitter.Get(); object && object->ActiveSelf()) running++;
    return running > 1;
}

// One bullet stream: a further emitter started by a caught bullet pickup goes back to its pool.
void KeepOneEmitter() {
    bool first = true;
    for (const Ref<GameObject>& emitter : PowerUpManager::Instance->bulletManagers) {
        GameObject* object = emitter.Get();
        if (!object || !object->ActiveSelf()) continue;
        if (!first) object->SetActive(false);
        first = false;
    }
}

// Starts the stream the way a caught bullet pickup does.
void StartStream() {
    PowerUpManager& powers = *PowerUpManager::Instance;
    GameObject& emitter = ObjectPool::Object(powers.bulletManagerTemplate, nullptr, powers.bulletManagers);
    emitter.transform.SetPosition({0, 0, 0});
    emitter.SetActive(true);
}

// Whether the population needs a top-up or a retired emitter.
bool NeedsUpkeep(const Population& now) {
    return now.pickups < PICKUPS_IN_AIR || HasExtraEmitter();
}

// Keeps the population steady between timed frames.
void Maintain(const Population& now) {
    TopUpPickups(now.pickups);
    KeepOneEmitter();
}

// The game in play with a shield that never breaks, endless slow motion and an endless bullet stream.
struct BusyGame : BenchGame {
    BusyGame() : BenchGame("skelmo-bench-playfield", 1) {
        GameManager::Instance->DoPlay();
        for (int i = 0; i < 60 && !GlobalData::isInGamePlay; ++i)
            engine.Step(FRAME);
        PowerUpManager& powers = *PowerUpManager::Instance;
        Shield::isInShieldMode = true;
        Shield::currentHit = 1;
        powers.currentShieldTolaranceLimit = std::numeric_limits<int>::max() / 2;
        powers.currentBulletLimit = std::numeric_limits<int>::max() / 2;
        powers.currentSlowMotionPower = std::numeric_limits<float>::max();
        SlowMotion::isInSlowMotion = true;
        PowerUpManager::isInPower = true;
        StartStream();
        // Let the field fill up: blocks at the slow-motion crawl take seconds to cross, and the
        // count of blocks is still rising after ten seconds.
        for (int i = 0; i < FILL_FRAMES; ++i) {
            if (i % TOP_UP_EVERY == 0) Maintain(Count(engine));
            engine.Step(FRAME);
        }
        // The population in flight, averaged over a further twenty seconds of the same play.
        long long blocks = 0, pickups = 0, bullets = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            if (i % TOP_UP_EVERY == 0) Maintain(Count(engine));
            engine.Step(FRAME);
            const Population now = Count(engine);
            const Population pooled = countPooled();
            if (pooled.blocks != now.blocks || pooled.pickups != now.pickups || pooled.bullets != now.bullets)
                countsDiffer = true;
            blocks += now.blocks;
            pickups += now.pickups;
            bullets += now.bullets;
        }
        // Rounded, not cut down: the flat loop is to do the work of the mean population.
        const auto mean = [](long long sum) {
            return static_cast<int>(std::lround(static_cast<double>(sum) / SAMPLES));
        };
        average = {mean(blocks), mean(pickups), mean(bullets)};
    }
    Population average;
    PooledCount countPooled;
    // Set if the pools ever missed an object of the world (then the timed frames count the slow way).
    bool countsDiffer = false;
};

void PlayfieldBusyFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BusyGame game;
    benchmark::IterationCount frame = 0;
    long long blocks = 0, pickups = 0, bullets = 0, samples = 0, upkeeps = 0;
    // The stretch of frames since the last look goes into the run's time at each look and at the
    // last frame; the benchmark only sums the times it is given.
    Clock::time_point stretch = Clock::now();
    const auto endStretch = [&] {
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - stretch).count());
    };
    for (auto _ : state) {
        if (++frame % TOP_UP_EVERY == 0) {
            endStretch();
            const Population now = game.countsDiffer ? Count(game.engine) : game.countPooled();
            blocks += now.blocks;
            pickups += now.pickups;
            bullets += now.bullets;
            samples++;
            if (NeedsUpkeep(now)) {
                Maintain(now);
                upkeeps++;
            }
            stretch = Clock::now();
        }
        game.engine.Step(FRAME);
        if (frame == state.max_iterations) endStretch();
    }
    // The population of the timed frames (sampled between them), and of the warm-up the flat loop copies.
    const auto mean = [&](long long sum, int warm) {
        return samples ? static_cast<double>(sum) / static_cast<double>(samples) : warm;
    };
    state.counters["blocks"] = mean(blocks, game.average.blocks);
    state.counters["pickups"] = mean(pickups, game.average.pickups);
    state.counters["bullets"] = mean(bullets, game.average.bullets);
    state.counters["warmBullets"] = game.average.bullets;
    // Looks that needed a top-up or a retired emitter.
    state.counters["upkeeps"] = samples ? static_cast<double>(upkeeps) / static_cast<double>(samples) : 0;
    state.counters["alive"] = Player::Instance && Player::Instance->IsAlive() ? 1 : 0;
}
BENCHMARK(PlayfieldBusyFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Apply([](benchmark::internal::Benchmark* bench) {
    if (const char* frames = std::getenv("SKELMO_BENCH_FRAMES")) bench->Iterations(std::atoll(frames));
});

// The same work on plain arrays: spin, fall, blend toward the slow-motion targets, recycle below the
// removal line; bullets rise; the box's area against every falling object and every bullet
// against every falling object, as rotated boxes.
struct Flat {
    struct Faller {
        float x, y, angle, speed, spin, targetSpeed, targetSpin, half;
    };
    struct Shot {
        float x, y;
    };
    std::vector<Faller> fallers;
    std::vector<Shot> shots;
    float boxX = 0, boxY = -4, boxHalf = 0.27f;
    int contacts = 0;

    Flat(int fallerCount, int shotCount) {
        Random::InitState(2);
        for (int i = 0; i < fallerCount; ++i)
            fallers.push_back({Random::Range(-3.6f, 3.6f), Random::Range(-6.5f, 7.2f), 0, 2, 60, 2, 60, 0.3f});
        for (int i = 0; i < shotCount; ++i)
            shots.push_back({boxX, boxY + static_cast<float>(i) * 1.4f});
    }

    static bool Overlap(const Faller& f, float x, float y, float half) {
        // Separating axes of a rotated square against an upright one.
        const float c = std::abs(std::cos(f.angle)), s = std::abs(std::sin(f.angle));
        const float dx = std::abs(x - f.x), dy = std::abs(y - f.y);
        if (dx > half + f.half * (c + s) || dy > half + f.half * (c + s)) return false;
        const float ux = std::cos(f.angle) * (x - f.x) + std::sin(f.angle) * (y - f.y);
        const float uy = -std::sin(f.angle) * (x - f.x) + std::cos(f.angle) * (y - f.y);
        return std::abs(ux) <= f.half + half * (c + s) && std::abs(uy) <= f.half + half * (c + s);
    }

    void Step(float dt) {
        const float k = std::clamp(dt / 0.3f, 0.0f, 1.0f);
        for (Faller& f : fallers) {
            f.angle += f.spin * dt * 0.0174533f;
            f.y -= f.speed * dt;
            f.speed += (f.targetSpeed - f.speed) * k;
            f.spin += (f.targetSpin - f.spin) * k;
            if (f.y < -7) f.y = 7.2f;
        }
        for (Shot& shot : shots) {
            shot.y += 16 * dt;
            if (shot.y > 6.5f) shot.y = boxY;
        }
        for (const Faller& f : fallers) {
            if (Overlap(f, boxX, boxY, boxHalf)) contacts++;
            for (const Shot& shot : shots)
                if (Overlap(f, shot.x, shot.y, 0.08f)) contacts++;
        }
    }
};

void PlayfieldFlatArrays(benchmark::State& state) {
    // The same population as the busy game frame.
    Population population;
    {
        BusyGame game;
        population = game.average;
    }
    Flat flat(population.blocks + population.pickups, population.bullets);
    for (auto _ : state) {
        flat.Step(FRAME);
        benchmark::DoNotOptimize(flat.contacts);
    }
    state.counters["objects"] = population.blocks + population.pickups;
    state.counters["bullets"] = population.bullets;
}
BENCHMARK(PlayfieldFlatArrays)->Unit(benchmark::kMicrosecond);
} // namespace
