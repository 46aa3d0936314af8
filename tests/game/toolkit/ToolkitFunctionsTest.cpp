/*
 * Checks the toolkit's helper functions one by one against worked results: colours, percentages,
 * signed angles, 2D facing, draws without repeats, tag search, blend setup, pointer tests and
 * singleton lookup. The arithmetic helpers are called directly, while those that need a scene get
 * a fresh engine harness. Two tests redirect the debug output into a local list to check a warning
 * and hand the sink back before that list goes away. The random state, the debug sink and the
 * singleton's cached instance are shared by the whole process, so the tests set or reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Debug.h"
#include "engine/render/Material.h"
#include "engine/services/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/toolkit/CMath.h"
#include "game/toolkit/Colors.h"
#include "game/toolkit/GameBehaviour.h"
#include "game/toolkit/Singleton.h"
#include "tests/support/EngineHarness.h"

namespace {
// Compares channel by channel with a tolerance of a few rounding steps, since a fraction such as
// 51 / 255 need not match the literal 0.2 bit for bit.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// A component type that the singleton lookup can search for and that exists in a scene only where
// this file adds it.
class Marker : public Behaviour {};
} // namespace

TEST(ToolkitFunctions, ColoursComeFromByteComponents) {
    ExpectColor(Colors::RGB(255, 128, 0), {1, 128.0f / 255, 0, 1});
    ExpectColor(Colors::RGBA(0, 51, 255, 102), {0, 0.2f, 1, 0.4f});
    // The new alpha is given as a byte too, 51 / 255 = 0.2, and the other three channels pass
    // through unchanged.
    ExpectColor(Colors::Alpha(Color(0.1f, 0.2f, 0.3f, 1), 51), {0.1f, 0.2f, 0.3f, 0.2f});
}

TEST(ToolkitFunctions, PercentagesTruncateInWholeNumbersAndDivideInFloats) {
    struct Case {
        int value, percent, expected;
    };
    // The fraction is dropped toward zero on both sides: 7 x 50 / 100 = 3.5 gives 3 and -3.5 gives
    // -3, not -4. Small shares vanish, as 1 percent of 99 shows.
    for (Case c : {Case{7, 50, 3}, Case{200, 15, 30}, Case{-7, 50, -3}, Case{99, 1, 0}})
        EXPECT_EQ(CMath::GetPercentage(c.value, c.percent), c.expected) << c.value << " x " << c.percent;
    // The version with one argument divides 100 by it, so 4 gives 25. Zero is not caught and
    // yields infinity, which a caller has to expect.
    EXPECT_FLOAT_EQ(CMath::GetPercentage(4), 25);
    EXPECT_TRUE(std::isinf(CMath::GetPercentage(0.0f)));
}

TEST(ToolkitFunctions, AnglesAreSignedByTheYOfTheCrossProduct) {
    // The cross product of x and z is (0, -1, 0), and its negative y makes the angle negative;
    // swapping the two vectors flips the sign.
    EXPECT_NEAR(CMath::GetAngle({1, 0, 0}, {0, 0, 1}), -90, 1e-4);
    EXPECT_NEAR(CMath::GetAngle({0, 0, 1}, {1, 0, 0}), 90, 1e-4);
    // Opposite vectors have a zero cross product, and a y of zero counts as positive. For the same
    // reason the 45 degrees below, between two vectors in the xy plane, come out positive.
    EXPECT_NEAR(CMath::GetAngle({1, 0, 0}, {-3, 0, 0}), 180, 1e-4);
    EXPECT_NEAR(CMath::GetAngle({2, 0, 0}, {1, 1, 0}), 45, 1e-4) << "length does not matter";
    // A zero vector has no direction; the result is 0 rather than not-a-number.
    EXPECT_EQ(CMath::GetAngle({0, 0, 0}, {1, 0, 0}), 0);
}

TEST(ToolkitFunctions, LookAtTurnsUpTowardTheTarget) {
    struct Case {
        Vector3 from, to, expectedUp;
    };
    // Only the direction between the points matters: from (1, 1) to (1, -4) is straight down, and
    // (-2, 2) shortens to unit length as (-0.707, 0.707).
    for (Case c : {Case{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, Case{{1, 1, 0}, {1, -4, 0}, {0, -1, 0}},
                   Case{{0, 0, 0}, {-2, 2, 0}, {-0.70710678f, 0.70710678f, 0}}}) {
        const Vector3 up = GameBehaviour::LookAt(c.from, c.to) * Vector3(0, 1, 0);
        EXPECT_NEAR(up.x, c.expectedUp.x, 1e-5);
        EXPECT_NEAR(up.y, c.expectedUp.y, 1e-5);
        EXPECT_NEAR(up.z, 0, 1e-5);
    }
    // The rotation is about (0, 0, -1): 90 degrees of it for +x.
    const Quaternion q = GameBehaviour::LookAt({0, 0, 0}, {1, 0, 0});
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 90, 1e-3);
    EXPECT_NEAR(glm::axis(q).z, -1, 1e-5);
}

TEST(ToolkitFunctions, UniqueRandomNumbersNeverRepeatAndAFullRangeIsRefused) {
    // A fixed seed makes the draws the same on each run.
    Random::InitState(7);
    std::vector<int> list;
    for (int i = 0; i < 5; ++i)
        GameBehaviour::UniqueRandomNumber(5, list);
    // Five draws from 0 to 4 have to use up the range, whatever their order, so a sorted copy is
    // compared.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));

    std::vector<std::string> log;
    // The text is copied into strings, because a view need not stay valid after the sink returns.
    Debug::SetSink([&](std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(GameBehaviour::UniqueRandomNumber(5, list), -1) << "every number is taken: no hang, no draw";
    // The sink refers to the local log, so it is taken out before the log is destroyed.
    Debug::SetSink({});
    // The refused draw adds nothing to the list.
    EXPECT_EQ(list.size(), 5u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("already in the list"), std::string::npos);

    std::vector<int> doubled{0, 4};
    EXPECT_EQ(GameBehaviour::UniqueRandomNumber(3, 99, doubled), 2) << "the only even number left up to 2 x 3 - 2";
    // The call above added its 2 to the list, so 0, 2 and 4 are now taken and this draw is refused
    // as well.
    EXPECT_EQ(GameBehaviour::UniqueRandomNumber(3, 99, doubled), -1);
}

TEST(ToolkitFunctions, ChildrenByTagAreOnlyTheDirectOnes) {
    EngineHarness h;
    GameObject& parent = h.engine->CreateObject("parent");
    const char* tags[] = {"Gem", "Rock", "Gem"};
    for (const char* tag : tags)
        h.engine->CreateObject(tag, &parent.transform).tag = tag;
    // Placed under the Rock, the second child, so a search that went deeper than one level would
    // find three gems.
    h.engine->CreateObject("deep", &parent.transform.GetChild(1)->GetGameObject().transform).tag = "Gem";
    const auto found = GameBehaviour::FindObjectsWithTagInChild(parent.transform, "Gem");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &parent.transform.GetChild(0)->GetGameObject());
    EXPECT_EQ(found[1], &parent.transform.GetChild(2)->GetGameObject());
}

TEST(ToolkitFunctions, AlphaModeSetsTheBlendPropertiesKeywordsAndQueue) {
    Material material;
    // The keyword is switched on first, so that the later check proves it was cleared and not just
    // never set.
    material.EnableKeyword("_ALPHATEST_ON");
    EXPECT_FALSE(material.IsBlended());
    GameBehaviour::SetAlphaRendererMode(material);
    EXPECT_EQ(material.GetFloat("_Mode"), 2);
    EXPECT_EQ(material.GetInt("_SrcBlend"), 5);
    EXPECT_EQ(material.GetInt("_DstBlend"), 10);
    EXPECT_EQ(material.GetInt("_ZWrite"), 0);
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(material.renderQueue, 3000);
    EXPECT_TRUE(material.IsBlended());
}

TEST(ToolkitFunctions, PointerOverInterfaceCountsOnlyThatCanvasesTargets) {
    EngineHarness h;
    GameObject& canvas = h.engine->CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& other = h.engine->CreateObject("other");
    other.AddComponent<Canvas>();
    GameObject& card = h.engine->CreateObject("card", &other.transform);
    card.AddComponent<RectTransform>().sizeDelta = {200, 200};
    card.AddComponent<Image>();
    const Vector2 centre = EngineHarness::ToScreen(0.5f, 0.5f);
    // The card lies under this point but hangs on the other canvas, so the answer depends on which
    // canvas is asked.
    EXPECT_FALSE(GameBehaviour::IsPointerOverUIObject(*canvas.GetComponent<Canvas>(), centre));
    EXPECT_TRUE(GameBehaviour::IsPointerOverUIObject(*other.GetComponent<Canvas>(), centre));
    // One pixel from the screen's corner is well outside the card of 200 units in the middle.
    EXPECT_FALSE(GameBehaviour::IsPointerOverUIObject(*other.GetComponent<Canvas>(), {1, 1}));
}

TEST(ToolkitFunctions, SingletonFindsTheSceneInstanceAgainOnceTheOldOneIsGone) {
    EngineHarness h;
    // The found instance is cached in a static, so an earlier lookup could otherwise answer for
    // this empty scene.
    Singleton<Marker>::Reset();
    std::vector<std::string> log;
    Debug::SetSink([&](std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(Singleton<Marker>::Instance(), nullptr);
    Debug::SetSink({});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("An instance of "), std::string::npos);
    // The message is searched in two pieces, which leaves room for whatever the type's name
    // carries in front of Marker.
    EXPECT_NE(log[0].find("Marker is needed in the scene, but there is none."), std::string::npos) << log[0];

    GameObject& first = h.engine->CreateObject("first");
    Marker& marker = first.AddComponent<Marker>();
    EXPECT_EQ(Singleton<Marker>::Instance(), &marker);
    h.engine->Destroy(first);
    // The second marker is added before the destroyed one is removed at the end of the frame;
    // after the step the lookup has to drop its cached object and search again.
    Marker& second = h.engine->CreateObject("second").AddComponent<Marker>();
    h.Step();
    EXPECT_EQ(Singleton<Marker>::Instance(), &second);
    // Leaves no cached reference to an object of this engine, which goes away with the test.
    Singleton<Marker>::Reset();
}
