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
    EXPECT_TRUE(hits.empty());
}
