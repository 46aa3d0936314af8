/*
 * Steps an engine with small bursts of particles in it and checks when they move, hold still and
 * end, and that one burst leaving play does not disturb the others. The helper makes both
 * particles of a burst rise straight up at one speed, so the height of the first tells whether the
 * system was updated.
 */
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace {
// A burst that lives long enough to watch, fired straight up without gravity.
ParticleSystem& Burst(EngineHarness& h, const char* name, float lifetime) {
    GameObject& object = h.engine->CreateObject(name);
    auto& burst = object.AddComponent<ParticleSystem>(4);
    burst.burstCount = 2;
    // Equal bounds leave nothing to chance: both particles of a burst run out together.
    burst.lifetimeMin = burst.lifetimeMax = lifetime;
    burst.gravity = {0, 0};
    burst.speedMin = burst.speedMax = 1;
    burst.emitAngle = 90;
    burst.emitSpread = 0;
    return burst;
}

float Height(const ParticleSystem& burst) {
    // Indexes without a check, so call it only on a system that was played and still has a
    // particle.
    return burst.Particles()[0].position.y;
}
} // namespace

TEST(ParticleSystem, ABurstMovesWhileActiveHoldsStillWhileInactiveAndEndsWithItsLifetime) {
    EngineHarness h;
    ParticleSystem& burst = Burst(h, "burst", 0.5f);
    ParticleSystem& idle = Burst(h, "idle", 0.5f);
    h.Step();
    EXPECT_EQ(idle.LiveCount(), 0) << "a system never played has nothing to move";
    burst.Play();
    const float start = Height(burst);
    h.Step(3);
    const float moved = Height(burst);
    EXPECT_GT(moved, start);

    burst.GetGameObject().SetActive(false);
    // Longer than the burst can live: the 3 steps before and the 31 after are enough to end it, so
    // had it aged here, none would be left.
    h.Step(60);
    EXPECT_EQ(Height(burst), moved) << "held still while inactive";
    EXPECT_EQ(burst.LiveCount(), 2) << "and not aged either";
    burst.GetGameObject().SetActive(true);
    h.Step();
    EXPECT_GT(Height(burst), moved) << "moves on once active again";

    h.Step(30);
    EXPECT_TRUE(burst.IsStopped()) << "its lifetime ran out";
    // Played again after it ran out, it moves again.
    burst.Play();
    const float again = Height(burst);
    h.Step();
    EXPECT_GT(Height(burst), again);
    EXPECT_TRUE(burst.IsPlaying());
}

TEST(ParticleSystem, ABurstStoppedOrDestroyedMidFlightLeavesTheOthersMoving) {
    EngineHarness h;
    ParticleSystem& stopped = Burst(h, "stopped", 5);
    ParticleSystem& destroyed = Burst(h, "destroyed", 5);
    ParticleSystem& kept = Burst(h, "kept", 5);
    for (ParticleSystem* burst : {&stopped, &destroyed, &kept})
        burst->Play();
    h.Step();
    stopped.Stop();
    h.engine->Destroy(destroyed.GetGameObject());
    const float before = Height(kept);
    h.Step(2);
    EXPECT_TRUE(stopped.IsStopped());
    EXPECT_GT(Height(kept), before);
    // Stopping and destroying both take a system off the list, which leaves kept.
    EXPECT_EQ(h.engine->Get<ParticleSystems>().Playing().size(), 1u);
    stopped.Play();
    h.Step();
    EXPECT_EQ(h.engine->Get<ParticleSystems>().Playing().size(), 2u);
}
