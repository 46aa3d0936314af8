/*
 * Supplies the playfield in two stages. Register draws the pictures and files a template and a
 * texture for each character under a path; BuildPlayfield later creates the camera, the sky, the
 * platform with the box on it, the light and the managers. The second stage finds pictures by
 * name, so it relies on the first having run on the same engine. Catalogue lists what the store
 * sells, and the store manager receives it while the managers are built.
 */
#include "content/PlayfieldContent.h"

#include <array>
#include <string>

#include "content/SceneValues.h"
#include "content/art/CharacterArt.h"
#include "content/art/PlayfieldArt.h"
#include "content/art/RunArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/economy/CharacterSkin.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/Resources.h"
#include "game/economy/StoreManager.h"
#include "game/flow/GameManager.h"
#include "game/playfield/CameraService.h"
#include "game/playfield/GameLight.h"
#include "game/playfield/Platform.h"
#include "game/playfield/Player.h"
#include "game/powerups/Shield.h"
#include "game/powerups/ShieldCracks.h"
#include "game/powerups/UIPowerUp.h"
#include "game/scoring/ScoreManager.h"
#include "game/toolkit/FPSHandler.h"

namespace SV = SceneValues;

namespace {
// These names are prefixes, not whole product ids: Catalogue appends the level number to each.
constexpr std::array<std::string_view, 3> POWER_ITEMS{UIPowerUp::BULLET_POWER, UIPowerUp::SHIELD_POWER,
                                                      UIPowerUp::SLOW_MOTION_POWER};
// Character prices in shop order, the plain box first: the first few within a few runs' coins, the
// last ones a long-term goal beside the power levels.
constexpr std::array<int32_t, CharacterArt::COUNT> CHARACTER_PRICES{0, 60, 80, 100, 120, 150, 180, 220, 260, 300};

int PictureId(Engine& engine, std::string_view name) {
    return engine.GetPictures().Find(name);
}

SpriteRenderer& AddSprite(GameObject& object, int picture, Vector2 size, int order) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.picture = picture;
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

void BuildCamera(Engine& engine) {
    GameObject& object = engine.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.transform.SetPosition(SV::CAMERA_POSITION);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = SV::CAMERA_ORTHOGRAPHIC_SIZE;
    camera.backgroundColor = Color::FromHex(0x5BB8F5);
    object.AddComponent<CameraService>();
}

void BuildBackground(Engine& engine) {
    // A 9:16 picture is 0.5625 as wide as it is high, so the factor 0.75 below widens it by a
    // third.
    GameObject& sky = engine.CreateObject("background");
    // The sky picture is 9:16; stretched a little wider it still covers a square window.
    AddSprite(sky, PictureId(engine, PlayfieldArt::SKY), {SV::BACKGROUND_SIZE * 0.75f, SV::BACKGROUND_SIZE},
              SV::ORDER_BACKGROUND);
}

ParticleSystem& BuildBurst(Engine& engine, const char* name, int count, float speedMax) {
    GameObject& object = engine.CreateObject(name);
    auto& burst = object.AddComponent<ParticleSystem>(count);
    burst.burstCount = count;
    // The slowest pieces follow from the fastest: a maximum of 6.5 gives a minimum of 2.275, and
    // 4.0 gives 1.4. Callers therefore tune the spread with one number.
    burst.speedMin = speedMax * 0.35f;
    burst.speedMax = speedMax;
    burst.lifetimeMin = 0.35f;
    burst.lifetimeMax = 0.8f;
    burst.sizeMin = 0.1f;
    burst.sizeMax = 0.26f;
    burst.gravity = {0, -7};
    burst.picture = PictureId(engine, PlayfieldArt::DOT);
    return burst;
}

// The objects nest as box, shield, bubble, cracks. The bubble and its cracks thus move with the
// box, and switching the shield object off hides them all.
GameObject& BuildShield(Engine& engine, Transform& box) {
    GameObject& object = engine.CreateObject("shield", &box);
    GameObject& bubble = engine.CreateObject("shieldBubble", &object.transform);
    AddSprite(bubble, PictureId(engine, PlayfieldArt::SHIELD), {SV::SHIELD_SIZE, SV::SHIELD_SIZE}, SV::ORDER_SHIELD);
    auto& shield = object.AddComponent<Shield>();
    shield.shields.push_back(&bubble.transform);
    auto& wear = object.AddComponent<ShieldCracks>();
    // All cracks share one picture at the bubble's full size and differ only in their turn. Each
    // starts switched off and is handed to ShieldCracks, so adding a turn to the list adds a
    // crack.
    for (float turn : SV::SHIELD_CRACK_TURNS) {
        GameObject& crack = engine.CreateObject("crack", &bubble.transform);
        crack.transform.SetLocalEulerAngles({0, 0, turn});
        AddSprite(crack, PictureId(engine, RunArt::CRACK), {SV::SHIELD_SIZE, SV::SHIELD_SIZE}, SV::ORDER_SHIELD + 1);
        crack.SetActive(false);
        wear.cracks.emplace_back(crack);
    }
    // Off until a shield pickup switches it on; activation starts shield mode.
    object.SetActive(false);
    return object;
}

Player& BuildBox(Engine& engine, Transform& platform) {
    GameObject& object = engine.CreateObject("Player", &platform);
    // The box is a child of the platform, so this position is relative to it and the box is
    // carried along when the platform turns.
    object.transform.SetLocalPosition({SV::GAME_PLAY_POSITION.x, SV::GAME_PLAY_POSITION.y, 0});
    object.AddComponent<BoxCollider2D>(Vector2{SV::BOX_TRIGGER_SIZE, SV::BOX_TRIGGER_SIZE});
    auto& player = object.AddComponent<Player>();

    GameObject& picture = engine.CreateObject("sprite", &object.transform);
    // The picture's size is the box size times the art's scale, independent of the trigger above.
    // CharacterTemplate uses the same product, so all characters come out equally large; change
    // both together.
    const float drawn = SV::BOX_SIZE * CharacterArt::Scale();
    auto& sprite = AddSprite(picture, PictureId(engine, CharacterArt::PictureName(PurchaseManager::DEFAULT_ITEM)),
                             {drawn, drawn}, SV::ORDER_BOX);
    player.sprite = sprite;
    // The skin sits on the picture child and works on the same sprite that the player holds. Its
    // path is the prefix under which Register files the characters, so the two must stay the same
    // constant.
    auto& skin = picture.AddComponent<CharacterSkin>();
    skin.path = PlayfieldContent::CHARACTER_PATH;
    skin.sprite = sprite;
    player.shield = BuildShield(engine, object.transform);
    player.color = SV::DEATH_BURST_COLOR;
    player.gamePlayPosition = SV::GAME_PLAY_POSITION;
    player.gameOverPosition = SV::GAME_OVER_POSITION;
    // Both bursts are created without a parent, so they neither turn with the platform nor
    // disappear if the box is switched off.
    player.destroyParticle = BuildBurst(engine, "destroyParticle", SV::DEATH_BURST_COUNT, 6.5f);
    player.shieldParticle = BuildBurst(engine, "shieldParticle", SV::SHIELD_BURST_COUNT, 4.0f);
    return player;
}

void BuildPlatform(Engine& engine) {
    GameObject& object = engine.CreateObject("Platform");
    object.transform.SetPosition(SV::PLATFORM_POSITION);
    auto& platform = object.AddComponent<Platform>();
    platform.rotateDuration = SV::ROTATE_DURATION;
    platform.moveSpeed = SV::MOVE_SPEED;

    GameObject& plank = engine.CreateObject("platformSprite", &object.transform);
    // The plank's picture has padding around it, given in pixels and converted to world units
    // here. It is added twice, once for each side, so that the plank inside the padding keeps its
    // width and thickness.
    const float unitsPerPad = PlayfieldArt::PLATFORM_PAD / PlayfieldArt::PLATFORM_PIXELS_PER_UNIT;
    AddSprite(plank, PictureId(engine, PlayfieldArt::PLATFORM),
              {SV::PLATFORM_WIDTH + 2 * unitsPerPad, SV::PLATFORM_THICKNESS + 2 * unitsPerPad}, SV::ORDER_PLATFORM);

    // The stand has no parent, unlike the plank, and so stays still while the platform turns.
    GameObject& stand = engine.CreateObject("platformStand");
    stand.transform.SetPosition({0, SV::STAND_Y, 0});
    AddSprite(stand, PictureId(engine, PlayfieldArt::STAND), SV::STAND_SIZE, SV::ORDER_STAND);

    // The box has to exist before the light is finished, because both the platform and the light
    // follow the player's transform.
    Player& player = BuildBox(engine, object.transform);
    platform.player = &player.GetTransform();

    GameObject& light = engine.CreateObject("GameLight");
    light.transform.SetPosition({0, SV::LIGHT_Y, 0});
    AddSprite(light, PictureId(engine, PlayfieldArt::LIGHT), SV::LIGHT_SIZE, SV::ORDER_LIGHT);
    light.AddComponent<GameLight>().player = &player.GetTransform();
}

void BuildManagers(Engine& engine) {
    engine.CreateObject("GameManager").AddComponent<GameManager>();
    engine.CreateObject("FPSHandler").AddComponent<FPSHandler>().fps = SV::TARGET_FRAME_RATE;
    engine.CreateObject("ScoreManager").AddComponent<ScoreManager>();
    engine.CreateObject("StoreManager").AddComponent<StoreManager>().nonConsumableProducts =
        PlayfieldContent::Catalogue();
    auto& catalogue = engine.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
    // The ids are added in the order of Looks, which is also the order the prices are written in;
    // reordering the looks reorders the shop and shifts the prices.
    for (const CharacterArt::Look& look : CharacterArt::Looks())
        catalogue.characterIds.emplace_back(look.id);
}

// A character's object template: the item record and the character's picture at the box's size.
Template CharacterTemplate(std::string_view id) {
    // The lambda keeps a view of the id and not a copy of its text, so that text must live as long
    // as the template. The picture is looked up when the recipe runs, not when it is made.
    return Recipe(std::string(id), [id](Engine& engine) -> GameObject& {
        GameObject& object = engine.CreateObject(std::string(id));
        object.AddComponent<ItemInfo>();
        const float drawn = SV::BOX_SIZE * CharacterArt::Scale();
        AddSprite(object, PictureId(engine, CharacterArt::PictureName(id)), {drawn, drawn}, SV::ORDER_BOX);
        return object;
    });
}
} // namespace

namespace PlayfieldContent {
// Characters come first, then the powers. Prices are matched to looks by position: the first look
// costs 0, the second 60. A new look needs its price at the same place, since a price missing at
// the end of the array counts as 0. The three powers at four levels add 12 more items, level 1
// taking POWER_UP_VALUES[1].
std::vector<NonConsumableProduct> Catalogue() {
    std::vector<NonConsumableProduct> items;
    const auto looks = CharacterArt::Looks();
    for (std::size_t i = 0; i < looks.size(); ++i)
        items.push_back({std::string(looks[i].id), CurrencyType::VIRTUAL, CHARACTER_PRICES[i], ""});
    // Levels 1 to 4 of each power, at the prices the power-up page shows; level 0 is free and not sold.
    for (std::string_view power : POWER_ITEMS)
        for (int level = 1; level < UIPowerUp::LEVEL_COUNT; ++level)
            items.push_back({std::string(power) + std::to_string(level), CurrencyType::VIRTUAL,
                             UIPowerUp::POWER_UP_VALUES[static_cast<std::size_t>(level)], ""});
    return items;
}

void Register(Engine& engine) {
    // The plank is drawn from the same two constants that BuildPlatform sizes its sprite with,
    // which keeps the picture undistorted.
    PlayfieldArt::Generate(engine.GetPictures(), SV::PLATFORM_WIDTH, SV::PLATFORM_THICKNESS);
    CharacterArt::Generate(engine.GetPictures());
    RunArt::Generate(engine.GetPictures());
    for (const CharacterArt::Look& look : CharacterArt::Looks()) {
        // One path serves two lookups: the template for the character's object and the name of its
        // picture.
        const std::string path = std::string(CHARACTER_PATH) + std::string(look.id);
        Resources::AddTemplate(path, CharacterTemplate(look.id));
        Resources::AddTexture(path, CharacterArt::PictureName(look.id));
    }
}
} // namespace PlayfieldContent

void BuildPlayfield(Engine& engine) {
    // As the builders set fields after adding components, all four run inside a single
    // construction block.
    engine.BeginConstruction();
    BuildCamera(engine);
    BuildBackground(engine);
    BuildPlatform(engine);
    BuildManagers(engine);
    engine.EndConstruction();
}
