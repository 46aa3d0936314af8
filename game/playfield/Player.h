#pragma once
// The player's box. Its contact routine decides what a touch means: a block kills it unless the
// shield is up (the shield counts the hit and breaks past its limit), a coin goes to the wallet,
// and each pickup starts its power. Death hides the box, plays the burst and the camera shake and
// ends the run.

#include "engine/base/Color.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/RunLog.h"

class GameObject;
class Image;
class ParticleSystem;
class SpriteRenderer;

class Player : public Behaviour {
public:
    static inline ProcessWide<Ref<Player>> Instance;

    // The box's picture, on a child object; that object is hidden while the box is dead.
    Ref<SpriteRenderer> sprite;
    // The shield around the box; activating it starts shield mode.
    Ref<GameObject> shield;
    Ref<ParticleSystem> destroyParticle;
    Ref<ParticleSystem> shieldParticle;
    // Start colour of the death burst.
    Color color = Color::White();
    // Local place on the platform during play, and the world place it is parked at after a game over.
    Vector2 gamePlayPosition{0, 0};
    Vector2 gameOverPosition{0, 0};

    void Awake() override;
    void OnTriggerEnter2D(GameObject& other) override;

    // True while the box's picture object is active.
    bool IsAlive() const;
    // Kills the box and ends the run; a second request in the same run does nothing. The cause
    // goes into the run's record.
    void DestroyPlayer(RunRecord::Death cause = RunRecord::Death::Block);
    // Shows the picture of the given interface image on the box.
    void SetNewCharacter(const Image& image);

private:
    void AbsorbHit(const Color& blockColor);
    static void PlayAt(ParticleSystem* burst, const Color& startColor, const Vector3& position);
};
