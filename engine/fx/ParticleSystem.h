#pragma once
// Particle bursts and the list the engine moves them on with.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Component.h"
#include "engine/render/PictureId.h"

class ParticleSystems;

// A burst of pooled particles. Under a canvas, positions and sizes are canvas units; otherwise
// world units. Particles are simulated in the space of the emitter's canvas or the world, so a
// burst stays where it was fired when its object moves.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float spin;
        float angle;
        Color color;
    };

    explicit ParticleSystem(int capacity = 64);

    Color startColor;
    int burstCount = 24;
    float speedMin = 2, speedMax = 5;
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float sizeMin = 0.1f, sizeMax = 0.25f;
    float endSizeFactor = 0.2f;
    // Directions are drawn in [angle - spread, angle + spread] degrees (90 = up).
    float emitAngle = 90, emitSpread = 180;
    Vector2 gravity{0, -6};
    bool fade = true;
    int picture = PictureId::NONE;
    int sortingOrder = 50;
    // Uses the unscaled frame time (bursts on the interface keep playing while paused).
    bool unscaledTime = false;

    // Emits a burst at the object's place.
    void Play();
    // Stops emitting and clears the live particles.
    void Stop();
    bool IsStopped() const { return liveCount == 0; }
    bool IsPlaying() const { return liveCount > 0; }
    int LiveCount() const { return liveCount; }
    const std::vector<Particle>& Particles() const { return particles; }
    // Moves the particles on (the engine calls this once a frame).
    void Simulate(float delta);
    // Whether this system sits under a canvas (positions are canvas units).
    bool IsOnCanvas() const;

protected:
    void OnAttach(World& world) override;
    void OnDetach(World& world) override;

private:
    friend class ParticleSystems;
    std::vector<Particle> particles;
    int liveCount = 0;
    // The list of its world, and whether it is on that list's playing ones.
    ParticleSystems* owner = nullptr;
    bool isListedPlaying = false;
};

// The particle systems of one world; the engine moves their bursts on once a frame.
class ParticleSystems {
public:
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    // Every system attached in this world, active or not, in the order they were attached.
    const std::vector<ParticleSystem*>& All() const { return systems; }
    // The systems that may have live particles (a superset: one that ran out leaves at the next Simulate).
    const std::vector<ParticleSystem*>& Playing() const { return playing; }
    // A burst on an inactive object holds still (it is not drawn either). Only the playing systems are
    // visited: one without particles has nothing to move.
    void Simulate(float delta, float unscaledDelta);

private:
    friend class ParticleSystem;
    void StartPlaying(ParticleSystem* system);

    std::vector<ParticleSystem*> systems;
    std::vector<ParticleSystem*> playing;
};
