/*
 * Fires bursts of particles from a fixed pool and moves them until their lifetimes run out.
 * Attaching registers an emitter with its world's list; a burst puts it on the playing list, and
 * the per-frame pass steps the active ones and drops those with no particles left. Live particles
 * fill the front of the pool, so the live count alone tells which slots are valid.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/ui/UISystem.h"

ParticleSystem::ParticleSystem(int capacity) {
    // A capacity of zero or less still gives one slot.
    particles.resize(static_cast<std::size_t>(std::max(capacity, 1)));
}

bool ParticleSystem::IsOnCanvas() const {
    return UISystem::CanvasOf(GetGameObject()) != nullptr;
}

void ParticleSystem::Play() {
    Vector2 origin;
    if (IsOnCanvas()) {
        origin = UISystem::PivotInCanvas(GetGameObject());
    } else {
        Vector3 world = GetTransform().Position();
        origin = {world.x, world.y};
    }
    // The pool caps the burst: the default 24 fits in 64 slots, while a burstCount of 100 would
    // emit 64.
    int count = std::min(burstCount, static_cast<int>(particles.size()));
    // Counting from zero again drops whatever is left of an earlier burst.
    liveCount = 0;
    for (int i = 0; i < count; ++i) {
        Particle& p = particles[static_cast<std::size_t>(liveCount++)];
        float angle = glm::radians(emitAngle + Random::Range(-emitSpread, emitSpread));
        float speed = Random::Range(speedMin, speedMax);
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.age = 0;
        p.lifetime = Random::Range(lifetimeMin, lifetimeMax);
        p.size = Random::Range(sizeMin, sizeMax);
        p.spin = Random::Range(-360.0f, 360.0f);
        p.angle = Random::Range(0.0f, 360.0f);
        p.color = startColor;
    }
    // Without an owner the particles are only stored; Add lists the system if it finds live ones.
    if (liveCount > 0 && owner) owner->StartPlaying(this);
}

void ParticleSystem::Stop() {
    // The system stays on the playing list until the next ParticleSystems::Simulate drops it.
    liveCount = 0;
}

void ParticleSystem::Simulate(float delta) {
    for (int i = 0; i < liveCount;) {
        Particle& p = particles[static_cast<std::size_t>(i)];
        p.age += delta;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and i stays put, so the moved one is still
            // stepped in this pass. With 5 live and slot 1 expired, slot 4 moves to slot 1 and 4
            // remain.
            p = particles[static_cast<std::size_t>(--liveCount)];
            continue;
        }
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
        p.angle += p.spin * delta;
        ++i;
    }
}

void ParticleSystem::OnAttach(World& world) {
    world.Get<ParticleSystems>().Add(this);
}

void ParticleSystem::OnDetach(World& world) {
    world.Get<ParticleSystems>().Remove(this);
}

void ParticleSystems::Add(ParticleSystem* system) {
    systems.push_back(system);
    system->owner = this;
    // Every system can play at once: the playing list never grows in a frame.
    playing.reserve(systems.capacity());
    if (system->liveCount > 0) StartPlaying(system);
}

void ParticleSystems::Remove(ParticleSystem* system) {
    systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
    if (system->isListedPlaying) playing.erase(std::remove(playing.begin(), playing.end(), system), playing.end());
    system->isListedPlaying = false;
    system->owner = nullptr;
}

void ParticleSystems::StartPlaying(ParticleSystem* system) {
    if (system->isListedPlaying) return;
    system->isListedPlaying = true;
    playing.push_back(system);
}

void ParticleSystems::Simulate(float delta, float unscaledDelta) {
    std::size_t kept = 0;
    for (ParticleSystem* system : playing) {
        if (system->liveCount > 0 && system->GetGameObject().ActiveInHierarchy())
            system->Simulate(system->unscaledTime ? unscaledDelta : delta);
        if (system->liveCount > 0) {
            // Compacts in place: kept never passes the entry being read. A system on an inactive
            // object keeps its particles and so its place.
            playing[kept++] = system;
        } else {
            system->isListedPlaying = false;
        }
    }
    playing.resize(kept);
}
