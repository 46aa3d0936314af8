/*
 * Drives a snapping carousel through simulated pointer input and checks where its strip comes to
 * rest. Build makes the items from recipes, lets ScrollRectSnap assemble the row, and connects
 * drags, clicks and selection to the fixture's lists. Tests then move the strip directly or
 * through queued pointer events, step frames, and compare the strip's x, the item scales and the
 * recorded events. Build has to run first in a test, because the helpers read the carousel it
 * creates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/toolkit/ScrollRectSnap.h"
#include "tests/support/EngineHarness.h"

namespace {
// A carousel of `count` buttons of 100 x 100 canvas units, built by Create on a fresh canvas; the
// scroll area's drags are connected to the carousel as a screen would connect them.
class ScrollRectSnapTest : public ::testing::Test {
protected:
    // Creates the whole scene without stepping a frame, so each test decides how many frames pass
    // before it looks. Zero is a valid count and hands Create an empty list.
    void Build(int count) {
        GameObject& canvas = h.engine->CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        std::vector<Template> templates;
        templates.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            templates.push_back(Recipe("item" + std::to_string(i), [this, i](Engine& engine) -> GameObject& {
                GameObject& item = engine.CreateObject("item");
                item.AddComponent<RectTransform>().sizeDelta = {100, 100};
                item.AddComponent<Image>();
                // The index is captured by value, because the click arrives long after the loop
                // variable has gone.
                item.AddComponent<Button>().onClick = [this, i] { clicked.push_back(i); };
                return item;
            }));
        }
        snap = &ScrollRectSnap::Create(templates, canvas.transform, {1, 1, 1});
        Ref<ScrollRectSnap> self = snap;
        auto* area = snap->GetGameObject().GetComponent<ScrollRect>();
        area->onBeginDrag.push_back([self] { self->BeginDrag(); });
        area->onEndDrag.push_back([self] { self->EndDrag(); });
        snap->OnSelect.Subscribe([this](GameObject* item) { selected.push_back(item->name); });
    }
    // The strip moves left to bring later items to the middle: with items 200 units apart, 0
    // centres item 0, -200 item 1 and -400 item 2.
    float StripX() const { return snap->scrollPanel->GetTransform().LocalPosition().x; }
    float ScaleOf(int i) const { return snap->items[static_cast<std::size_t>(i)]->transform.LocalScale().x; }
    // In screen pixels, the unit in which pointer events are queued, and not in canvas units.
    Vector2 ScreenOf(int i) const { return UISystem::ScreenCentreOf(*snap->items[static_cast<std::size_t>(i)]); }

    EngineHarness h;
    ScrollRectSnap* snap = nullptr;
    std::vector<std::string> selected;
    std::vector<int> clicked;
};
} // namespace

TEST_F(ScrollRectSnapTest, CreateBuildsTheHolderStripAndNamedItems) {
    Build(3);
    GameObject& holder = snap->GetGameObject();
    EXPECT_EQ(holder.name, "ItemHolder");
    EXPECT_EQ(holder.transform.GetChild(0)->GetGameObject().name, "ScrollPanel");
    EXPECT_EQ(snap->items[2]->name, "item2");
    // The holder's own image is fully transparent, so it covers the area without showing.
    EXPECT_EQ(holder.GetComponent<Image>()->color.a, 0);
    const ScrollRect* area = holder.GetComponent<ScrollRect>();
    EXPECT_TRUE(area->horizontal);
    EXPECT_FALSE(area->vertical);
    EXPECT_EQ(area->content.Get(), snap->scrollPanel.Get());
}

TEST_F(ScrollRectSnapTest, TheRowStandsAtTheStepAndTheStripGlidesToTheNearestItem) {
    Build(3);
    h.Step();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(snap->items[static_cast<std::size_t>(i)]->transform.LocalPosition().x,
                  200.0f * static_cast<float>(i));
    EXPECT_EQ(snap->itemDistance, 200);

    struct Case {
        float from, settles;
        int selectedIndex;
    };
    // The nearest item wins: -390 is 10 units from item 2's place, -160 is 40 from item 1's, and
    // -90 is 90 from item 0's but 110 from item 1's. The cases share one carousel, so each also
    // has to take the selection over from the one before.
    for (Case c : {Case{-390, -400, 2}, Case{-160, -200, 1}, Case{-90, 0, 0}}) {
        snap->scrollPanel->GetTransform().SetLocalPosition({c.from, 0, 0});
        // Two seconds of frames, enough for the strip to come within 0.01 of its place and for the
        // scales to settle at 2 for the selected item and 1 for the others.
        h.Step(120);
        EXPECT_NEAR(StripX(), c.settles, 0.01f) << "from " << c.from;
        EXPECT_EQ(snap->minItemNum, c.selectedIndex);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ScaleOf(i), i == c.selectedIndex ? 2 : 1, 1e-3) << "item " << i << " from " << c.from;
    }
    // The first glide step moves a sixth of the way (10 x 1/60).
    snap->scrollPanel->GetTransform().SetLocalPosition({-260, 0, 0});
    // The nearest place is -200, 60 units away, so one frame covers 10 and ends at -250.
    h.Step();
    EXPECT_NEAR(StripX(), -260 + 60.0f / 6, 1e-3);
}

TEST_F(ScrollRectSnapTest, SelectionIsReportedOnceAndAgainAfterAPressOnTheArea) {
    Build(3);
    // Thirty frames with the same nearest item must give one report, not one per frame.
    h.Step(30);
    EXPECT_EQ(selected, (std::vector<std::string>{"item0"}));
    int panelSelects = 0;
    snap->OnPanelSelect.Subscribe([&] { panelSelects++; });
    // Below the row, still inside the full-screen holder.
    h.Press(0.5f, 0.2f);
    h.Step();
    h.Release(0.5f, 0.2f);
    h.Step();
    EXPECT_EQ(panelSelects, 1);
    EXPECT_EQ(selected, (std::vector<std::string>{"item0", "item0"}));
}

TEST_F(ScrollRectSnapTest, ATapOnAnItemClicksAndADragMovesTheStripWithoutClicking) {
    Build(3);
    h.Step();
    // Taken once, because an item's screen position moves with the strip during a drag.
    const Vector2 first = ScreenOf(0);
    Input::QueuePointerDown(first);
    h.Step();
    // Two pixels short of the threshold, so the press still belongs to the button and not to the
    // scroll area.
    Input::QueuePointerMove(first + Vector2(ScrollRect::DRAG_THRESHOLD - 2, 0));
    h.Step();
    Input::QueuePointerUp(first + Vector2(ScrollRect::DRAG_THRESHOLD - 2, 0));
    h.Step();
    EXPECT_EQ(clicked, (std::vector<int>{0})) << "a small wobble is still a tap";
    EXPECT_FALSE(snap->isDragging);

    // 300 pixels at 0.75 pixels per canvas unit: the strip follows the finger by 400 units.
    Input::QueuePointerDown(first);
    h.Step();
    // The finger travels in ten steps of 30 pixels, and the first is already long enough to count
    // as a drag.
    for (int step = 1; step <= 10; ++step) {
        Input::QueuePointerMove(first - Vector2(30.0f * static_cast<float>(step), 0));
        h.Step();
        EXPECT_TRUE(snap->isDragging);
    }
    EXPECT_NEAR(StripX(), -400, 1.0f) << "the drag moved it; the glide adds to it each frame";
    Input::QueuePointerUp(first - Vector2(300, 0));
    h.Step();
    EXPECT_FALSE(snap->isDragging);
    // With the finger lifted the strip settles at exactly two item steps, which makes item 2 the
    // selected one.
    h.Step(120);
    EXPECT_NEAR(StripX(), -400, 0.01f);
    EXPECT_EQ(snap->minItemNum, 2);
    // The one entry is the click of the earlier tap.
    EXPECT_EQ(clicked.size(), 1u) << "the drag's release clicked nothing";
}

// With no items there is no nearest one to find: nothing is reported and the strip stays put. The
// index stays 0, so on an empty carousel minItemNum does not point at an item.
TEST_F(ScrollRectSnapTest, AnEmptyCarouselDoesNothing) {
    Build(0);
    h.Step(10);
    EXPECT_EQ(snap->itemDistance, 0);
    EXPECT_EQ(snap->minItemNum, 0);
    EXPECT_EQ(StripX(), 0);
    EXPECT_TRUE(selected.empty());
}
