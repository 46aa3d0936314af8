#pragma once
// A falling block. The box dies touching one (unless the shield is up); a bullet touching one is
// spent and the block zooms and fades out, still falling and still dangerous for those 0.2 s.

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "game/playfield/FallingObject.h"

class SpriteRenderer;

class Enemy : public FallingObject {
public:
    // The block's picture, on a child object; its colour is drawn from the spawner's palette.
    Ref<SpriteRenderer> enemySprite;
    // Told when a bullet breaks the block, with its place and colour; the scene's effects hang on it.
    void (*shot)(const Vector3& where, const Color& color) = nullptr;

    void OnEnable() override;
    void OnTriggerEnter2D(GameObject& other) override;

    // Starts the destroying sequence.
    void DestroyEnemy();
    // Puts the task frames of count destroying sequences in the task pool up front, so that shooting
    // blocks in play takes them from there.
    void ReserveDestroyings(int count);

private:
    Task Destroying();
    // Shot by a bullet since activation; the record counts each block shot once.
    bool isShot = false;
};
