/*
 * Builds the objects that spawn and serve the falling pieces of scene 0, and describes the pieces
 * themselves as functions. BuildFalling draws the pictures, sets which layers ignore each other,
 * then creates the pool, the spawner, the power-up manager and the shot effects. Blocks, coin,
 * pickups, bullet and bullet emitter are not created by it: their functions are wrapped in recipes
 * and handed to the spawner, the power-up manager or the emitter. Pictures are looked up by name,
 * so they must be drawn before a builder or recipe runs.
 */
#include "content/FallingContent.h"

#include <iterator>

#include "content/SceneValues.h"
#include "content/art/FallingArt.h"
#include "content/art/RunArt.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/PV.h"
#include "game/playfield/Coin.h"
#include "game/playfield/Enemy.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/ObjectPool.h"
#include "game/playfield/ShotEffects.h"
#include "game/powerups/Bullet.h"
#include "game/powerups/BulletManager.h"
#include "game/powerups/BulletMode.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/ShieldMode.h"
#include "game/powerups/SlowMotion.h"
#include "game/screens/CoinFlight.h"

namespace SV = SceneValues;

namespace {
// The layer is written down twice, in the scene values and in Bullet. Changing one without the
// other stops the build here, rather than leaving bullets on a layer that blocks and coins do not
// test for.
static_assert(SV::BULLET_LAYER == Bullet::LAYER, "blocks and coins test for the bullets' layer");

// Finds the picture store through the object's own world, so callers need not pass the engine. The
// size is one number because these pictures are square; the bullet, whose size is a vector, sets
// up its sprite by hand.
SpriteRenderer& AddSprite(GameObject& object, std::string_view picture, float size, int order) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.picture = object.GetWorld().Get<Pictures>().Find(picture);
    sprite.size = {size, size};
    sprite.sortingOrder = order;
    return sprite;
}

// ---- Blocks ----------------------------------------------------------------------------------

GameObject& Block(Engine& engine, const char* name, float size, float triggerSize) {
    // The size affects the picture alone and triggerSize the collider alone, so a block can be
    // made easier or harder to hit without looking different. Collider and Enemy sit on the root
    // and the picture on a child, which lets the picture be changed without touching the trigger.
    GameObject& object = engine.CreateObject(name);
    object.layer = SV::FALLING_LAYER;
    object.AddComponent<BoxCollider2D>(Vector2{triggerSize, triggerSize});
    auto& enemy = object.AddComponent<Enemy>();
    GameObject& picture = engine.CreateObject("enemySprite", &object.transform);
    enemy.enemySprite = AddSprite(picture, FallingArt::BLOCK, size * FallingArt::BLOCK_SCALE, SV::ORDER_FALLING);
    // The reaction to a shot is plugged in here; BuildShotEffects creates the object that holds
    // the burst for it.
    enemy.shot = ShotEffects::BlockShot;
    return object;
}

GameObject& BigBlock(Engine& engine) {
    return Block(engine, "Enemy1", SV::BLOCK_SIZE, SV::BLOCK_TRIGGER_SIZE);
}
GameObject& SmallBlock(Engine& engine) {
    return Block(engine, "Enemy2", SV::SMALL_BLOCK_SIZE, SV::SMALL_BLOCK_TRIGGER_SIZE);
}
// The slot the spawner pools but never releases holds a spare block.
GameObject& SpareBlock(Engine& engine) {
    return Block(engine, "Enemy3", SV::BLOCK_SIZE, SV::BLOCK_TRIGGER_SIZE);
}

// ---- Coin and pickups ------------------------------------------------------------------------

// A two-picture member. The face (sprite2) falls at its own size over a soft glow (the halo); the scaled picture
// (sprite) is a sparkle hidden behind the face while it falls small, which the collection grows out from under the
// fading face into a short burst of light.
template <typename T>
GameObject& TwoPicture(Engine& engine, const char* name, std::string_view picture, float size, float radius,
                       const Color& glow) {
    GameObject& object = engine.CreateObject(name);
    object.layer = SV::FALLING_LAYER;
    object.AddComponent<CircleCollider2D>(radius);
    // T has to offer the members halo, sprite and sprite2, each able to take a SpriteRenderer;
    // Coin and the three pickup types are used this way. What a single type needs beyond these is
    // set by its own function, as CoinPiece does.
    auto& member = object.AddComponent<T>();
    GameObject& halo = engine.CreateObject("halo", &object.transform);
    member.halo = AddSprite(halo, FallingArt::GLOW, size * FallingArt::GLOW_SCALE, SV::ORDER_GLOW);
    member.halo->color = glow;
    GameObject& sparkle = engine.CreateObject("sprite", &object.transform);
    // Glow, sparkle and face are layered by their sorting orders, not by the order in which the
    // children are created, so change those constants to restack them.
    member.sprite = AddSprite(sparkle, RunArt::SPARKLE, size * SV::SPARKLE_SIZE, SV::ORDER_SPARKLE);
    member.sprite->color = glow;
    sparkle.transform.SetLocalScale(PV::v_p14);
    GameObject& face = engine.CreateObject("sprite2", &object.transform);
    member.sprite2 = AddSprite(face, picture, size * FallingArt::BADGE_SCALE, SV::ORDER_FALLING);
    return object;
}

GameObject& CoinPiece(Engine& engine) {
    GameObject& coin =
        TwoPicture<Coin>(engine, "Coin", FallingArt::COIN, SV::COIN_SIZE, SV::COIN_TRIGGER_RADIUS, SV::COIN_GLOW);
    // Set here and not in TwoPicture, because that function is shared with the pickups and touches
    // nothing but the three picture members.
    coin.GetComponent<Coin>()->collected = CoinFlight::FromCoin;
    return coin;
}
GameObject& ShieldPickup(Engine& engine) {
    return TwoPicture<ShieldMode>(engine, "ShieldMode", FallingArt::SHIELD_PICKUP, SV::PICKUP_SIZE,
                                  SV::PICKUP_TRIGGER_RADIUS, SV::SHIELD_GLOW);
}
GameObject& SlowMotionPickup(Engine& engine) {
    return TwoPicture<SlowMotion>(engine, "SlowMotion", FallingArt::SLOW_MOTION_PICKUP, SV::PICKUP_SIZE,
                                  SV::PICKUP_TRIGGER_RADIUS, SV::SLOW_MOTION_GLOW);
}
GameObject& BulletPickup(Engine& engine) {
    return TwoPicture<BulletMode>(engine, "BulletMode", FallingArt::BULLET_PICKUP, SV::PICKUP_SIZE,
                                  SV::PICKUP_TRIGGER_RADIUS, SV::BULLET_GLOW);
}

// ---- Bullets ---------------------------------------------------------------------------------

GameObject& BulletPiece(Engine& engine) {
    GameObject& object = engine.CreateObject("Bullet");
    // Bullets get a layer of their own so that BuildFalling can make them ignore one another while
    // they still meet the falling pieces.
    object.layer = SV::BULLET_LAYER;
    object.AddComponent<BoxCollider2D>(SV::BULLET_TRIGGER);
    object.AddComponent<Bullet>();
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.picture = engine.GetPictures().Find(FallingArt::BULLET);
    // The drawn size comes from the bullet's core times the art's scale, while the trigger above
    // has its own constant, so resizing one leaves the other as it was.
    sprite.size = SV::BULLET_CORE * FallingArt::BULLET_SCALE;
    sprite.sortingOrder = SV::ORDER_BULLET;
    return object;
}

GameObject& BulletEmitter(Engine& engine) {
    GameObject& object = engine.CreateObject("BulletManager");
    auto& emitter = object.AddComponent<BulletManager>();
    // Templates are nested here: the power-up manager holds the recipe for this emitter, and the
    // emitter made from it holds the recipe for the bullets.
    emitter.bulletTemplate = Recipe("Bullet", BulletPiece);
    emitter.bulletMoveSpeed = SV::BULLET_SPEED;
    emitter.timeIntervalToSpawnEnemey = SV::BULLET_SHOT_INTERVAL;
    return object;
}

// ---- Managers --------------------------------------------------------------------------------

void BuildSpawner(Engine& engine) {
    GameObject& object = engine.CreateObject("EnemyManager");
    object.transform.SetPosition({0, SV::SPAWN_LINE_Y, 0});
    auto& spawner = object.AddComponent<EnemyManager>();
    // The place in this list is the slot, so the order must stay as it is. The spare block fills
    // the third place and thereby keeps the coin fourth and the pickups fifth to seventh; new
    // templates should not be put in between.
    spawner.templates = {
        Recipe("Enemy1", BigBlock),         Recipe("Enemy2", SmallBlock),       Recipe("Enemy3", SpareBlock),
        Recipe("Coin", CoinPiece),          Recipe("ShieldMode", ShieldPickup), Recipe("SlowMotion", SlowMotionPickup),
        Recipe("BulletMode", BulletPickup),
    };
    spawner.enemySpriteColors.assign(std::begin(SV::BLOCK_PALETTE), std::end(SV::BLOCK_PALETTE));
}

Image& BuildTint(Engine& engine) {
    GameObject& canvas = engine.CreateObject("SlowMotionCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = SV::TINT_CANVAS_ORDER;
    GameObject& panel = engine.CreateObject("slowMotionPanel", &canvas.transform);
    auto& rect = panel.AddComponent<RectTransform>();
    // Anchors in opposite corners with no extra size stretch the panel over the whole canvas,
    // whatever the window's shape.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& image = panel.AddComponent<Image>();
    // A vignette rather than a flat sheet: the tint shows at the edges and the middle, where the box plays, stays
    // clear.
    image.picture = engine.GetPictures().Find(RunArt::VIGNETTE);
    image.color = SV::SLOW_MOTION_TINT;
    // The panel covers the whole canvas, so as a raycast target it could catch presses meant for
    // what lies beneath it.
    image.raycastTarget = false;
    return image;
}

// The pieces a shot block breaks into: one burst, moved to each break.
void BuildShotEffects(Engine& engine) {
    GameObject& object = engine.CreateObject("shotEffects");
    auto& effects = object.AddComponent<ShotEffects>();
    GameObject& pieces = engine.CreateObject("blockPieces", &object.transform);
    auto& burst = pieces.AddComponent<ParticleSystem>(SV::SHOT_BURST_COUNT);
    burst.burstCount = SV::SHOT_BURST_COUNT;
    // Speeds, lifetimes and gravity have to be tuned together. A piece thrown straight up at 4.5
    // is still rising at 1.5 after its longest life of 0.5 seconds (4.5 - 6 * 0.5), while one
    // thrown at 1.5 turns after 0.25 seconds and falls.
    burst.speedMin = 1.5f;
    burst.speedMax = 4.5f;
    burst.lifetimeMin = 0.25f;
    burst.lifetimeMax = 0.5f;
    burst.sizeMin = 0.08f;
    burst.sizeMax = 0.2f;
    burst.gravity = {0, -6};
    burst.picture = engine.GetPictures().Find(RunArt::SPARKLE);
    effects.burst = burst;
}

void BuildPowerUpManager(Engine& engine) {
    GameObject& object = engine.CreateObject("PowerUpManager");
    auto& powers = object.AddComponent<PowerUpManager>();
    // BuildTint makes its canvas as a separate root object, so the tint is not a child of the
    // manager that holds a reference to its image.
    powers.slowMotionPanel = BuildTint(engine);
    powers.bulletManagerTemplate = Recipe("BulletManager", BulletEmitter);
}
} // namespace

void BuildFalling(Engine& engine) {
    // The pictures come first because BuildTint and BuildShotEffects look theirs up by name as
    // they run.
    FallingArt::Generate(engine.GetPictures());
    RunArt::Generate(engine.GetPictures());
    // Blocks, coins and pickups share a layer and pass through one another, and so do bullets. The
    // pair of falling and bullet layers is left alone, since shots have to reach the blocks.
    engine.Physics().IgnoreLayerCollision(SV::FALLING_LAYER, SV::FALLING_LAYER);
    engine.Physics().IgnoreLayerCollision(SV::BULLET_LAYER, SV::BULLET_LAYER);
    // The builders fill in fields after AddComponent has returned, so components stand half set up
    // for a while. Keep every object built here between this call and EndConstruction.
    engine.BeginConstruction();
    engine.CreateObject("ObjectPool").AddComponent<ObjectPool>();
    BuildSpawner(engine);
    BuildPowerUpManager(engine);
    BuildShotEffects(engine);
    engine.EndConstruction();
}
