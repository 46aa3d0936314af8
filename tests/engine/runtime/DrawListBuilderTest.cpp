#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"

namespace {

// A camera and nothing else: sprites are told apart in the draw list by their picture numbers.
class DrawListBuilderTest : public ::testing::Test {
protected:
    DrawListBuilderTest() { h.engine->CreateObject("camera").AddComponent<Camera>(); }

    SpriteRenderer& AddSprite(GameObject& object, int picture, int sortingOrder = 0) {
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.picture = picture;
        sprite.sortingOrder = sortingOrder;
        return sprite;
    }
    GameObject& Sprite(int picture, int sortingOrder = 0, Transform* parent = nullptr) {
        GameObject& object = h.engine->CreateObject("sprite", parent);
        AddSprite(object, picture, sortingOrder);
        return object;
    }

    // The pictures of this frame's draw list, in drawing order.
    std::vector<int> Drawn() {
        h.engine->BuildDrawList(list);
        std::vector<int> pictures;
        for (const DrawItem& item : list.items)
            pictures.push_back(item.picture);
        return pictures;
    }

    EngineHarness h;
    DrawList list;
};

using Drawing = std::vector<int>;

} // namespace

TEST_F(DrawListBuilderTest, SpritesJoinAndLeaveAsTheyAreMadeDestroyedAndDisabled) {
    GameObject& first = Sprite(1);
    h.Step();
    EXPECT_EQ(Drawn(), Drawing({1}));
    GameObject& second = Sprite(2);
    EXPECT_EQ(Drawn(), Drawing({1, 2})) << "made during play, drawn at once";
    h.engine->Destroy(first);
    EXPECT_EQ(Drawn(), Drawing({1, 2})) << "destroying waits for the frame's end";
    h.Step();
    EXPECT_EQ(Drawn(), Drawing({2}));
    second.GetComponent<SpriteRenderer>()->enabled = false;
    EXPECT_EQ(Drawn(), Drawing({}));
    second.GetComponent<SpriteRenderer>()->enabled = true;
    EXPECT_EQ(Drawn(), Drawing({2}));
}

TEST_F(DrawListBuilderTest, ASpriteDrawsOnlyWhileItsWholeChainIsActive) {
    GameObject& root = h.engine->CreateObject("root");
    GameObject& middle = h.engine->CreateObject("middle", &root.transform);
    Sprite(1, 0, &middle.transform);
    middle.SetActive(false);
    EXPECT_EQ(Drawn(), Drawing({}));
    root.SetActive(false);
    middle.SetActive(true);
    EXPECT_EQ(Drawn(), Drawing({})) << "the root is still off";
    // Made under an inactive parent, and a sprite added to an inactive object.
    Sprite(2, 0, &middle.transform);
    AddSprite(root, 3);
    EXPECT_EQ(Drawn(), Drawing({}));
    root.SetActive(true);
    EXPECT_EQ(Drawn(), Drawing({3, 1, 2}));
    // Moved under an inactive object and back.
    GameObject& off = h.engine->CreateObject("off");
    off.SetActive(false);
    middle.transform.SetParent(&off.transform);
    EXPECT_EQ(Drawn(), Drawing({3}));
    middle.transform.SetParent(&root.transform);
    EXPECT_EQ(Drawn(), Drawing({3, 1, 2}));
    // An inactive tree destroyed, then the active one.
    h.engine->Destroy(off);
    h.engine->Destroy(root);
    h.Step();
    EXPECT_EQ(Drawn(), Drawing({}));
}

TEST_F(DrawListBuilderTest, TiesInQueueAndOrderDrawInCreationOrderOfObjectsThenComponents) {
    GameObject& a = h.engine->CreateObject("a");
    GameObject& b = h.engine->CreateObject("b");
    GameObject& c = h.engine->CreateObject("c");
    // Attached in another order than the objects were made.
    AddSprite(c, 5);
    AddSprite(b, 3);
    AddSprite(a, 1);
    AddSprite(a, 2);
    AddSprite(b, 4);
    AddSprite(c, 0, -1);
    auto opaque = std::make_shared<Material>();
    AddSprite(c, 9, 7).material = opaque;
    EXPECT_EQ(Drawn(), Drawing({9, 0, 1, 2, 3, 4, 5})) << "the geometry queue, then sorting order, then creation";
    // Leaving and coming back (which moves a sprite in the world's list) keeps the order.
    a.SetActive(false);
    b.SetActive(false);
    a.SetActive(true);
    b.SetActive(true);
    EXPECT_EQ(Drawn(), Drawing({9, 0, 1, 2, 3, 4, 5}));
    // An earlier object gone: the others keep their order.
    h.engine->Destroy(a);
    h.Step();
    EXPECT_EQ(Drawn(), Drawing({9, 0, 3, 4, 5}));
    // A burst in the world ties with sprites of its sorting order in the same way.
    GameObject& burst = h.engine->CreateObject("burst");
    auto& particles = burst.AddComponent<ParticleSystem>(4);
    particles.burstCount = 1;
    particles.picture = 7;
    particles.sortingOrder = 0;
    AddSprite(burst, 8);
    particles.Play();
    EXPECT_EQ(Drawn(), Drawing({9, 0, 3, 4, 5, 7, 8}));
    b.GetComponent<SpriteRenderer>()->sortingOrder = 1;
    EXPECT_EQ(Drawn(), Drawing({9, 0, 4, 5, 7, 8, 3})) << "a sorting order changed in play counts at once";
}

// Corners must come out exactly as TransformPoint and the camera give them, whatever the chain:
// unturned ones take a shorter way through the same arithmetic.
TEST_F(DrawListBuilderTest, SpriteCornersAreTheTransformedPointsToTheLastBit) {
    struct Level {
        Vector3 position;
        Vector3 degrees;
        Vector3 scale;
    };
    struct Case {
        const char* name;
        std::vector<Level> levels; // root first; the sprite sits on the last
        Vector2 size;
    };
    const Vector3 NONE{0, 0, 0};
    const std::vector<Case> cases = {
        {"alone, unit", {{{0, 0, 0}, NONE, {1, 1, 1}}}, {1, 1}},
        {"scaled chain, one scale negative",
         {{{0.3f, -1.7f, 2}, NONE, {1.1f, 0.7f, 1}}, {{-0.37f, 2.9f, -1}, NONE, {-0.9f, 1.3f, 3}}},
         {0.45f, 1.3f}},
        {"turned root, unturned sprite",
         {{{0.1f, 0.2f, 0}, {0, 0, 33}, {1, 1, 1}}, {{1.3f, -0.7f, 0}, NONE, {0.8f, 0.8f, 1}}},
         {0.7f, 0.3f}},
        {"unturned root, turned sprite",
         {{{0.1f, 0.2f, 0}, NONE, {1.3f, 1.3f, 1}}, {{1.3f, -0.7f, 0}, {0, 0, -71}, {0.5f, 2, 1}}},
         {0.7f, 0.3f}},
        {"deep, turned in the middle",
         {{{3, 1, 0}, NONE, {0.9f, 1.1f, 1}},
          {{-2.1f, 0.3f, 0.5f}, {0, 0, 12}, {1, 1, 1}},
          {{0.01f, 0.77f, 0}, NONE, {1.7f, 0.6f, 1}},
          {{-0.4f, 0.4f, 0}, NONE, {1, 1, 1}}},
         {1.9f, 0.33f}},
        // A flip about y brings the depth below it into x.
        {"flipped about y over depth",
         {{{0.2f, 0, 0}, {0, 40, 0}, {1, 1, 1}},
          {{0.5f, -0.25f, 1.5f}, NONE, {1, 1, 2}},
          {{0.1f, 0.1f, -0.7f}, NONE, {1, 1, 1}}},
         {0.6f, 0.6f}},
        // Zeros times infinities make NaNs on the long way; the result must be those NaNs.
        {"infinite size", {{{0.5f, 0.5f, 0}, NONE, {1, 1, 1}}}, {std::numeric_limits<float>::infinity(), 1}},
    };
    Camera& camera = *Camera::main;
    camera.GetTransform().SetLocalPosition({0.4f, -0.3f, -10});
    for (const Case& test : cases) {
        Transform* parent = nullptr;
        GameObject* object = nullptr;
        for (const Level& level : test.levels) {
            object = &h.engine->CreateObject(test.name, parent);
            object->transform.SetLocalPosition(level.position);
            object->transform.SetLocalEulerAngles(level.degrees);
            object->transform.SetLocalScale(level.scale);
            parent = &object->transform;
        }
        SpriteRenderer& sprite = AddSprite(*object, 1);
        sprite.size = test.size;
        h.engine->BuildDrawList(list);
        ASSERT_EQ(list.items.size(), 1u) << test.name;
        const Vector2 half = test.size * 0.5f;
        const Vector3 local[4] = {
            {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
        for (int i = 0; i < 4; ++i) {
            const Vector3 screen = camera.WorldToScreenPoint(object->transform.TransformPoint(local[i]));
            // Bits, so that NaNs compare too.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(list.items[0].corners[i].x), std::bit_cast<std::uint32_t>(screen.x))
                << test.name << ", corner " << i;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(list.items[0].corners[i].y), std::bit_cast<std::uint32_t>(screen.y))
                << test.name << ", corner " << i;
        }
        sprite.enabled = false;
    }
}
