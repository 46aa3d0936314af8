// 3D boxes and ray casts, and how sprite materials order and blend the world's drawing.

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineHarness.h"

TEST(Physics, ARayHitsTheNearestLiveBoxWithinReachAndRespectsItsTurn) {
    EngineHarness h;
    GameObject& near = h.engine->CreateObject("near");
    near.transform.SetPosition({0, 0, 5});
    auto& nearBox = near.AddComponent<BoxCollider>(Vector3{2, 2, 2});
    GameObject& far = h.engine->CreateObject("far");
    far.transform.SetPosition({0, 0, 20});
    auto& farBox = far.AddComponent<BoxCollider>(Vector3{2, 2, 2});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(*h.engine, {0, 0, -10}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, &nearBox);
    // The near box is 2 deep around z = 5, so its face is at 4, which is 14 from the ray's start
    // at -10.
    EXPECT_NEAR(hit.distance, 14, 1e-4);
    near.SetActive(false);
    ASSERT_TRUE(Physics::Raycast(*h.engine, {0, 0, -10}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, &farBox);
    // The far box's face is at z = 19, so it takes a reach of 29 to get there.
    EXPECT_FALSE(Physics::Raycast(*h.engine, {0, 0, -10}, {0, 0, 1}, hit, 28)) << "28 units end before the box";
    EXPECT_FALSE(Physics::Raycast(*h.engine, {0, 0, -10}, {0, 0, -1}, hit, 100)) << "behind the ray";

    // A box 4 wide turned 90 degrees about z is 4 tall: a ray 1.5 up misses unturned and hits turned.
    farBox.size = {4, 1, 1};
    EXPECT_FALSE(Physics::Raycast(*h.engine, {0, 1.5f, -10}, {0, 0, 1}, hit, 100));
    far.transform.SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(Physics::Raycast(*h.engine, {0, 1.5f, -10}, {0, 0, 1}, hit, 100));
    // The scale applies along the box's own x axis, which now points up: 4 tall becomes 2, and the
    // top at 1 lies below the ray at 1.5.
    far.transform.SetLocalScale({0.5f, 1, 1});
    EXPECT_FALSE(Physics::Raycast(*h.engine, {0, 1.5f, -10}, {0, 0, 1}, hit, 100)) << "scaled with its object";
}

// Only the wall gets a material here. By sorting order alone glass at -5 would come before the
// wall at 10, so finding the opaque item first shows that the queue is compared before the order.
TEST(Physics, SpriteMaterialsOrderTheWorldByQueueAndDecideBlending) {
    EngineHarness h;
    GameObject& camera = h.engine->CreateObject("camera");
    camera.transform.SetPosition({0, 0, -10});
    Camera::main = camera.AddComponent<Camera>();
    GameObject& glass = h.engine->CreateObject("glass");
    glass.AddComponent<SpriteRenderer>().sortingOrder = -5;
    GameObject& wall = h.engine->CreateObject("wall");
    auto& wallSprite = wall.AddComponent<SpriteRenderer>();
    wallSprite.sortingOrder = 10;
    wallSprite.material = std::make_shared<Material>();

    DrawList list;
    h.engine->BuildDrawList(list);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_TRUE(list.items[0].isOpaque) << "the geometry queue draws first, whatever the sorting order";
    EXPECT_FALSE(list.items[1].isOpaque);

    // Blending and queue are set separately: the first makes the wall count as not opaque, the
    // second moves it into the queue where sorting orders are compared with the glass.
    wallSprite.material->SetInt("_DstBlend", Material::ONE_MINUS_SRC_ALPHA);
    wallSprite.material->renderQueue = Material::QUEUE_TRANSPARENT;
    h.engine->BuildDrawList(list);
    EXPECT_FALSE(list.items[0].isOpaque);
    EXPECT_FALSE(list.items[1].isOpaque);
    EXPECT_EQ(list.items[1].color, wallSprite.color) << "same queue: the sorting order decides again";
    // The static pointer outlives this test, but the camera goes with the harness; later tests
    // must not find it.
    Camera::main = nullptr;
}
