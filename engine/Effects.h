#pragma once
// Particle bursts and animators: the moving decorations that content sets up and the game fires.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Pictures.h"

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
    int picture = Pictures::NONE;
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

private:
    std::vector<Particle> particles;
    int liveCount = 0;
};

// Named triggers start clips that content defines. A clip is a stepped task on the animator's
// object; firing a trigger stops the clip that is running and starts the trigger's clip.
class Animator : public Behaviour {
public:
    using Clip = Task (*)(Ref<GameObject> target);

    void AddClip(std::string trigger, Clip clip) { clips.push_back({std::move(trigger), clip}); }
    void SetTrigger(std::string_view trigger);
    // The last trigger that started a clip (tests read it).
    const std::string& LastTrigger() const { return lastTrigger; }
    // Switching the animator off stops its clip; on again, the next trigger starts afresh.
    void OnDisable() override { running.Stop(); }

private:
    std::vector<std::pair<std::string, Clip>> clips;
    std::string lastTrigger;
    TaskHandle running;
};
