/*
 * Checks how touches become clicks, what a raycast hits, in which order root canvases are
 * collected, and how an element's turn and scale reach canvas space. The fixture builds one button
 * and counts its clicks; its tests queue presses and releases at fractions of the screen, then
 * step a frame so that the UI handles them. The canvas tests build their own objects and ask the
 * UI system's static functions directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineHarness.h"

namespace {

// A canvas with one button of 200 x 100 canvas units at its centre.
class UISystemTest : public ::testing::Test {
protected:
    UISystemTest() {
        GameObject& canvas = h.engine->CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        GameObject& object = h.engine->CreateObject("button", &canvas.transform);
        object.AddComponent<RectTransform>().sizeDelta = {200, 100};
        object.AddComponent<Image>();
        button = &object.AddComponent<Button>();
        button->onClick = [this] { clicks++; };
    }

    EngineHarness h;
    // Borrowed from the object in h's engine, so it is good only as long as h lives.
    Button* button = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(UISystemTest, AClickIsAPressAndAReleaseOverTheSameButton) {
    h.Press(0.5f, 0.5f);
    h.Step();
    EXPECT_TRUE(button->isPressed);
    EXPECT_EQ(clicks, 0);
    h.Release(0.5f, 0.5f);
    h.Step();
    EXPECT_EQ(clicks, 1);
    h.Press(0.5f, 0.5f);
    h.Step();
    h.Release(0.05f, 0.05f);
    h.Step();
    EXPECT_EQ(clicks, 1) << "released away from the button";
}

// Both touches are queued before a single step, so one frame has to finish the click of the
// earlier press and still keep the new press.
TEST_F(UISystemTest, AReleaseThenAPressInOneFrameClicksOnceAndStaysPressed) {
    h.Press(0.5f, 0.5f);
    h.Step();
    h.Release(0.5f, 0.5f);
    h.Press(0.5f, 0.5f);
    h.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->isPressed) << "the finger is down again";
}

TEST_F(UISystemTest, TheRaycastFindsTheButtonOnlyInsideItsRect) {
    std::vector<GameObject*> hits;
    h.engine->UI().Raycast(*h.engine, EngineHarness::ToScreen(0.5f, 0.5f), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->name, "button");
    // 200 canvas units of 720 across: the edge is at 0.5 + 100 / 720 of the width.
    h.engine->UI().Raycast(*h.engine, EngineHarness::ToScreen(0.5f + 110.0f / 720, 0.5f), hits);
    // The point lies 110 units right of the centre, 10 beyond the half width of 100. The vector
    // still held the button from the first call, so this also shows that Raycast replaces its
    // contents.
    EXPECT_TRUE(hits.empty());
}

TEST(UICanvases, RootCanvasesComeBySortingOrderThenCreationWhateverTheOrderTheyWereAttached) {
    EngineHarness h;
    World& world = *h.engine;
    GameObject& early = world.CreateObject("early");
    GameObject& late = world.CreateObject("late");
    GameObject& front = world.CreateObject("front");
    GameObject& nested = world.CreateObject("nested", &front.transform);
    GameObject& hidden = world.CreateObject("hidden");
    GameObject& gone = world.CreateObject("gone");
    // Attached out of creation order; the nested one and the inactive one are no roots in use.
    late.AddComponent<Canvas>();
    early.AddComponent<Canvas>();
    front.AddComponent<Canvas>().sortingOrder = 5;
    nested.AddComponent<Canvas>();
    hidden.AddComponent<Canvas>();
    hidden.SetActive(false);
    gone.AddComponent<Canvas>().sortingOrder = -1;
    std::vector<GameObject*> canvases;
    UISystem::CollectCanvases(world, canvases);
    // The order -1 comes first and 5 last. Between them early and late share the default order, so
    // creation decides, although late got its canvas first.
    EXPECT_EQ(canvases, (std::vector<GameObject*>{&gone, &early, &late, &front}));
    world.Destroy(gone);
    h.Step();
    UISystem::CollectCanvases(world, canvases);
    EXPECT_EQ(canvases, (std::vector<GameObject*>{&early, &late, &front})) << "a destroyed canvas leaves";
}

TEST(UICanvases, AnElementFrameFollowsItsTurnAndScaleAndAPressedButtonShrinks) {
    EngineHarness h;
    GameObject& canvas = h.engine->CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& element = h.engine->CreateObject("element", &canvas.transform);
    element.AddComponent<RectTransform>().sizeDelta = {200, 100};
    Button& button = element.AddComponent<Button>();
    element.transform.SetLocalEulerAngles({0, 0, 90});
    element.transform.SetLocalScale({2, 1, 1});
    // m[0] and m[1] are where the x and y axes land. Scaling x by 2 and turning by 90 degrees
    // takes (1, 0) to (0, 2) and (0, 1) to (-1, 0).
    const UISystem::Affine turned = UISystem::ElementToCanvas(element);
    EXPECT_NEAR(turned.m[0].x, 0, 1e-5f);
    EXPECT_NEAR(turned.m[0].y, 2, 1e-5f) << "x axis turned to point up, twice as long";
    EXPECT_NEAR(turned.m[1].x, -1, 1e-5f);
    button.isPressed = true;
    const UISystem::Affine pressed = UISystem::ElementToCanvas(element);
    EXPECT_LT(pressed.m[0].y, turned.m[0].y);
    // The pressed axis is shorter than 2 but longer than 1.8, so the press shrinks the element by
    // less than a tenth.
    EXPECT_GT(pressed.m[0].y, 1.8f);
}
