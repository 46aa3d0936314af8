#pragma once
// The power state of the game: which level values are in effect, whether a power is running (so
// the spawner holds back pickups), and the slow-motion timer with its screen tint. Every frame it
// sets the spawner's interval for the current speed, ends slow motion when its time is up and
// eases the tint toward its target.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/playfield/ObjectPool.h"

class Image;

class PowerUpManager : public Behaviour {
public:
    // Spawn intervals at normal speed and during slow motion, in seconds.
    static constexpr float NORMAL_SPAWN_INTERVAL = 0.2f;
    static constexpr float SLOW_SPAWN_INTERVAL = 0.35f;
    // Tint alpha during slow motion, and the seconds over which the tint eases (frame time / TINT_BLEND_TIME).
    static constexpr float SLOW_MOTION_TINT_ALPHA = 0.5f;
    static constexpr float TINT_BLEND_TIME = 0.3f;
    // The music's pitch glide back to normal when slow motion ends.
    static constexpr float NORMAL_MUSIC_PITCH = 1.0f;
    static constexpr float MUSIC_GLIDE_TIME = 0.4f;

    static inline ProcessWide<Ref<PowerUpManager>> Instance;
    // A power has been collected and has not ended; lives for the process.
    static inline ProcessWide<bool> isInPower = false;

    // The tint shown during slow motion; the manager drives its colour.
    Ref<Image> slowMotionPanel;
    // Slow-motion seconds, bullets per power and shield hits, by level 0 to 4.
    std::vector<float> slowMotionTimes{5, 6, 7, 8, 10};
    float currentSlowMotionPower = 5;
    // The bullet emitter a bullet pickup clones.
    Template bulletManagerTemplate;
    // Emitters made from the template, reused once their stream is over.
    ObjectPool::List bulletManagers;
    std::vector<int> bulletLimits{100, 120, 140, 160, 200};
    int currentBulletLimit = 100;
    std::vector<int> shieldTolaranceLimits{1, 2, 3, 4, 5};
    int currentShieldTolaranceLimit = 1;
    // The tint's colour, read from the panel when the scene begins.
    Color slowMotionColor;
    // Seconds of the current slow motion so far; from 0 at each start of slow motion.
    float slowMotionTimer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Ends the power state and marks the current score as the spawner's last power.
    void SetPowerToFalse();
    // Ends every power with the run: shield mode with its hits and bubble, slow motion with its
    // timer, and the power flag (a bullet emitter stops firing once the run is over). The tint
    // then eases out.
    void EndPowers();
    // Takes the slow-motion tint off at once, for a run that starts clean.
    void ClearTint();
};
