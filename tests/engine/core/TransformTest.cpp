#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace {

// The world values walked up the chain from the local ones every time, with the arithmetic of an
// uncached transform: what the cached values must equal bit for bit.
Vector3 WalkPoint(const Transform& t, const Vector3& local) {
    const Vector3 inParent = t.LocalPosition() + t.LocalRotation() * (t.LocalScale() * local);
    return t.Parent() ? WalkPoint(*t.Parent(), inParent) : inParent;
}
Vector3 WalkPosition(const Transform& t) {
    return t.Parent() ? WalkPoint(*t.Parent(), t.LocalPosition()) : t.LocalPosition();
}
Quaternion WalkRotation(const Transform& t) {
    return t.Parent() ? WalkRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
Vector3 WalkScale(const Transform& t) {
    return t.Parent() ? WalkScale(*t.Parent()) * t.LocalScale() : t.LocalScale();
}

// root > mid > leaf, with a sibling beside mid and a second root to move things under.
struct Chain {
    EngineHarness h;
    GameObject& root = h.engine->CreateObject("root");
    GameObject& mid = h.engine->CreateObject("mid", &root.transform);
    GameObject& leaf = h.engine->CreateObject("leaf", &mid.transform);
    GameObject& sibling = h.engine->CreateObject("sibling", &root.transform);
    GameObject& other = h.engine->CreateObject("other");

    Chain() {
        root.transform.SetLocalPosition({1.25f, -2.5f, 0.1f});
        root.transform.SetLocalEulerAngles({0, 0, 33});
        root.transform.SetLocalScale({1.5f, 0.75f, 1});
        mid.transform.SetLocalPosition({0.3f, 0.7f, 0});
        mid.transform.SetLocalEulerAngles({10, 0, -71});
        leaf.transform.SetLocalPosition({-0.9f, 0.2f, 0.4f});
        leaf.transform.SetLocalScale({2, 2, 2});
        sibling.transform.SetLocalPosition({4, 0, 0});
        other.transform.SetLocalPosition({-3, 5, 0});
        other.transform.SetLocalEulerAngles({0, 0, 120});
        other.transform.SetLocalScale({0.5f, 3, 1});
    }
    std::vector<GameObject*> All() { return {&root, &mid, &leaf, &sibling, &other}; }
};

void ExpectMatchesTheWalk(const std::vector<GameObject*>& objects, const std::string& step) {
    const Vector3 probe(0.37f, -1.1f, 0.2f);
    for (GameObject* object : objects) {
        const Transform& t = object->transform;
        SCOPED_TRACE(step + ", " + object->name);
        const Vector3 position = t.Position(), scale = t.LossyScale(), point = t.TransformPoint(probe);
        const Quaternion rotation = t.Rotation();
        const Vector3 walkedPosition = WalkPosition(t), walkedScale = WalkScale(t), walkedPoint = WalkPoint(t, probe);
        const Quaternion walkedRotation = WalkRotation(t);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(position[i], walkedPosition[i]);
            EXPECT_EQ(scale[i], walkedScale[i]);
            EXPECT_EQ(point[i], walkedPoint[i]);
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rotation[i], walkedRotation[i]);
        EXPECT_NEAR(glm::length(t.InverseTransformPoint(point) - probe), 0, 1e-5f) << "and back";
    }
}

} // namespace

TEST(Transform, CachedWorldValuesFollowEveryChangeUpAndDownTheChain) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const std::vector<Case> cases = {
        {"root moved",
         [](Chain& c) {
             c.root.transform.SetLocalPosition({-4, 1, 0});
         }},
        {"root turned",
         [](Chain& c) {
             c.root.transform.Rotate({0, 0, 1}, 47);
         }},
        {"root scaled",
         [](Chain& c) {
             c.root.transform.SetLocalScale({0.25f, 4, 1});
         }},
        {"mid placed in world",
         [](Chain& c) {
             c.mid.transform.SetPosition({2, 2, 0});
         }},
        {"mid turned in world", [](Chain& c) { c.mid.transform.SetRotation(Math::Euler(0, 0, 200)); }},
        {"leaf turned about a long axis",
         [](Chain& c) {
             c.leaf.transform.Rotate({0, 0, 3}, -15);
         }},
        {"leaf to the other root, kept in place", [](Chain& c) { c.leaf.transform.SetParent(&c.other.transform); }},
        {"leaf to the other root, local kept", [](Chain& c) { c.leaf.transform.SetParent(&c.other.transform, false); }},
        {"mid with its leaf under the other root, local kept",
         [](Chain& c) { c.mid.transform.SetParent(&c.other.transform, false); }},
        {"mid to the top, kept in place", [](Chain& c) { c.mid.transform.SetParent(nullptr); }},
        {"mid to the top, local kept", [](Chain& c) { c.mid.transform.SetParent(nullptr, false); }},
        {"the other root under the leaf", [](Chain& c) { c.other.transform.SetParent(&c.leaf.transform); }},
        {"sibling order changed", [](Chain& c) { c.sibling.transform.SetSiblingIndex(0); }},
        // Values are refreshed one at a time: a child's value read alone under a stale parent,
        // then the parent changed again, must not be kept.
        {"root turned, leaf's position read alone, root turned again",
         [](Chain& c) {
             c.root.transform.Rotate({0, 0, 1}, 47);
             (void)c.leaf.transform.Position();
             c.root.transform.Rotate({0, 0, 1}, 47);
         }},
        {"root scaled, leaf's rotation read alone, root scaled again",
         [](Chain& c) {
             c.root.transform.SetLocalScale({0.25f, 4, 1});
             (void)c.leaf.transform.Rotation();
             c.root.transform.SetLocalScale({3, 0.5f, 1});
         }},
        {"root moved, leaf's scale read alone, root moved again",
         [](Chain& c) {
             c.root.transform.SetLocalPosition({-4, 1, 0});
             (void)c.leaf.transform.LossyScale();
             c.root.transform.SetLocalPosition({3, 2, 0});
         }},
        {"mid moved and its position read, then turned",
         [](Chain& c) {
             c.mid.transform.SetLocalPosition({1, 1, 0});
             (void)c.mid.transform.Position();
             c.mid.transform.SetLocalEulerAngles({0, 0, 15});
         }},
    };
    for (const Case& test : cases) {
        Chain chain;
        // Read everything first, so that every cache is filled before the change.
        ExpectMatchesTheWalk(chain.All(), std::string(test.name) + " (before)");
        test.change(chain);
        ExpectMatchesTheWalk(chain.All(), test.name);
        // Further changes on the same, now clean, chain: placing in world undoes every parent.
        chain.root.transform.SetLocalPosition({0.5f, 0.5f, 0});
        const Vector3 target(1, -1, 0.5f);
        chain.leaf.transform.SetPosition(target);
        EXPECT_NEAR(glm::length(chain.leaf.transform.Position() - target), 0, 1e-5f) << test.name;
        ExpectMatchesTheWalk(chain.All(), std::string(test.name) + ", then root moved and leaf placed");
    }
}

namespace {
// Moves to another parent, keeping its world place, when its own is destroyed.
class LeaveOnDisable : public Behaviour {
public:
    explicit LeaveOnDisable(Transform* shelter) : refuge(shelter) {}
    void OnDisable() override { GetTransform().SetParent(refuge); }

private:
    Transform* refuge;
};
} // namespace

TEST(Transform, AChildThatEscapesItsDestroyedParentFollowsItsNewOne) {
    Chain chain;
    chain.leaf.AddComponent<LeaveOnDisable>(&chain.other.transform);
    chain.h.Step();
    const Vector3 before = chain.leaf.transform.Position();
    chain.h.engine->Destroy(chain.mid);
    chain.h.Step();
    ASSERT_EQ(chain.leaf.transform.Parent(), &chain.other.transform);
    EXPECT_NEAR(glm::length(chain.leaf.transform.Position() - before), 0, 1e-5f);
    const std::vector<GameObject*> left = {&chain.root, &chain.leaf, &chain.sibling, &chain.other};
    ExpectMatchesTheWalk(left, "after the escape");
    chain.other.transform.SetLocalPosition({7, 7, 0});
    EXPECT_GT(glm::length(chain.leaf.transform.Position() - before), 1) << "moved with its new parent";
    ExpectMatchesTheWalk(left, "new parent moved");
}

TEST(Transform, RotateTurnsByWhatItIsAskedWhenTheTurnRepeatsOrChanges) {
    EngineHarness h;
    Transform& t = h.engine->CreateObject("spinner").transform;
    struct Turn {
        Vector3 axis;
        float degrees;
    };
    // Repeats, where the kept turn is reused, between changes of axis, length and angle.
    const std::vector<Turn> turns = {{{0, 0, 1}, 5},     {{0, 0, 1}, 5}, {{1, 0, 0}, 5},      {{1, 0, 0}, 5},
                                     {{0, 0, 3}, 5},     {{0, 0, 1}, 5}, {{0, 0, 1}, -12.5f}, {{0, 0, 1}, 0.0f},
                                     {{0, 0, 1}, -0.0f}, {{0, 1, 0}, 5}, {{0, 0, 0}, 5},      {{0, 0, 1}, 5}};
    Quaternion expected(1, 0, 0, 0);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const Turn& turn = turns[i];
        t.Rotate(turn.axis, turn.degrees);
        if (glm::dot(turn.axis, turn.axis) > 0)
            expected = glm::normalize(expected * glm::angleAxis(glm::radians(turn.degrees), glm::normalize(turn.axis)));
        const Quaternion local = t.LocalRotation(), world = t.Rotation();
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(local[c], expected[c]) << "turn " << i << ", component " << c;
            EXPECT_EQ(world[c], expected[c]) << "turn " << i << ", component " << c;
        }
    }
}

// A zero axis turns nothing and marks nothing, whatever turn was kept before it, the first one
// included; the first turn about z by 0 degrees still normalises as any other turn does.
TEST(Transform, RotateAboutAZeroAxisChangesNothing) {
    EngineHarness h;
    for (const Vector3& before : {Vector3(0, 0, 0), Vector3(0, 0, 1)}) {
        Transform& t = h.engine->CreateObject("spinner").transform;
        if (glm::dot(before, before) > 0) t.Rotate(before, 0);
        t.SetLocalRotation(Quaternion(2, 0, 0, 0));
        const std::uint32_t stamp = t.WorldStamp();
        for (const Vector3& zero : {Vector3(0, 0, 0), Vector3(-0.0f, 0, 0), Vector3(0, 0, 1e-30f)})
            t.Rotate(zero, 0);
        EXPECT_EQ(t.WorldStamp(), stamp);
        EXPECT_EQ(t.LocalRotation()[3], 2) << "w, after a turn about z " << before.z;
        t.Rotate({0, 0, 1}, 0);
        EXPECT_EQ(t.LocalRotation()[3], 1) << "the turn by 0 degrees normalises";
    }
}

TEST(Transform, ALocalValueSetAgainOrChangedInItsLastPartAlone) {
    Chain chain;
    Transform& mid = chain.mid.transform;
    ExpectMatchesTheWalk(chain.All(), "before");
    mid.SetLocalPosition(mid.LocalPosition());
    mid.SetLocalRotation(mid.LocalRotation());
    mid.SetLocalScale(mid.LocalScale());
    ExpectMatchesTheWalk(chain.All(), "set to what they were");
    // Each change below touches the last number alone; a negative zero is a change too.
    const Vector3 position(0.3f, 0.7f, -0.0f), scale(1, 1, 2);
    const Quaternion turned = Math::Euler(0, 0, -71), turnedMore = Math::Euler(0, 0, 20);
    mid.SetLocalRotation(turned);
    ExpectMatchesTheWalk(chain.All(), "turned about z");
    mid.SetLocalPosition(position);
    mid.SetLocalScale(scale);
    mid.SetLocalRotation(turnedMore);
    ExpectMatchesTheWalk(chain.All(), "last parts changed");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(mid.LocalPosition().z), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(mid.LocalScale().z, 2);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(mid.LocalRotation()[c], turnedMore[c]) << c;
}

namespace {
// The way back from world space, step by step from the root, with glm's arithmetic.
Vector3 WalkInverse(const Transform& t, const Vector3& world) {
    const Vector3 inParent = t.Parent() ? WalkInverse(*t.Parent(), world) : world;
    const Vector3 unrotated = glm::inverse(t.LocalRotation()) * (inParent - t.LocalPosition());
    auto safeDivide = [](float v, float s) { return s == 1 ? v : s != 0 ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, t.LocalScale().x), safeDivide(unrotated.y, t.LocalScale().y),
            safeDivide(unrotated.z, t.LocalScale().z)};
}
// Equal bits, or both not a number (which NaN comes out is the hardware's business).
bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
} // namespace

// Unturned, unscaled steps only add positions; points with negative zeros, infinities or NaNs
// must still come out as the full arithmetic makes them, and a transform that turns or scales
// again, or comes back to no turn and no scale, takes the matching way.
TEST(Transform, StepsWithoutTurnOrScaleGiveTheFullArithmeticsBitsForEveryPoint) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> points = {{0.37f, -1.1f, 0.2f}, {-0.0f, 0, 0},  {0, -0.0f, -0.0f},       {inf, 1, 0},
                                         {1, -inf, 2},         {nan, 0.5f, 0}, {1e-45f, -3e38f, 3e38f}, {0, 0, 0},
                                         {-4.75f, 0, -0.0f}};
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const std::vector<Case> cases = {
        {"all plain",
         [](Chain& c) {
             for (GameObject* object : c.All()) {
                 object->transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
                 object->transform.SetLocalScale({1, 1, 1});
             }
             c.mid.transform.SetLocalPosition({-0.0f, 0, 0});
         }},
        {"identity with negative zeros, a root at zero",
         [](Chain& c) {
             c.root.transform.SetLocalRotation(Quaternion(1, -0.0f, -0.0f, -0.0f));
             c.root.transform.SetLocalScale({1, 1, 1});
             c.root.transform.SetLocalPosition({0, 0, 0});
             c.mid.transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
         }},
        {"scaled on one axis, then back to 1",
         [](Chain& c) {
             c.root.transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
             c.root.transform.SetLocalScale({1, 1, 2});
             (void)c.leaf.transform.Position();
             c.root.transform.SetLocalScale({1, 1, 1});
             c.mid.transform.SetLocalScale({1, 0, 1});
         }},
        {"turned back to no turn, then a little",
         [](Chain& c) {
             c.mid.transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
             c.root.transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
             c.root.transform.SetLocalScale({1, 1, 1});
             c.root.transform.Rotate({0, 0, 1}, 1e-3f);
         }},
    };
    for (const Case& test : cases) {
        Chain chain;
        test.change(chain);
        for (GameObject* object : chain.All()) {
            const Transform& t = object->transform;
            for (const Vector3& p : points) {
                const Vector3 there = t.TransformPoint(p), walked = WalkPoint(t, p);
                const Vector3 back = t.InverseTransformPoint(p), walkedBack = WalkInverse(t, p);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_TRUE(SameFloat(there[i], walked[i]))
                        << test.name << ", " << object->name << ", point (" << p.x << ", " << p.y << ", " << p.z
                        << "), component " << i << ": " << there[i] << " against " << walked[i];
                    EXPECT_TRUE(SameFloat(back[i], walkedBack[i]))
                        << test.name << ", " << object->name << ", back from (" << p.x << ", " << p.y << ", " << p.z
                        << "), component " << i << ": " << back[i] << " against " << walkedBack[i];
                }
            }
        }
        // Placing in world space goes the same way back, and the cached position follows.
        for (const Vector3& p : points) {
            chain.leaf.transform.SetPosition(p);
            const Vector3 local = chain.leaf.transform.LocalPosition(),
                          expected = WalkInverse(*chain.leaf.transform.Parent(), p);
            const Vector3 position = chain.leaf.transform.Position(), walked = WalkPosition(chain.leaf.transform);
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(SameFloat(local[i], expected[i])) << test.name << ", leaf placed, component " << i;
                EXPECT_TRUE(SameFloat(position[i], walked[i])) << test.name << ", leaf placed, component " << i;
            }
        }
    }
}

// A chain longer than the walk keeps on its list still comes back from world space exactly.
TEST(Transform, ALongChainComesBackFromWorldSpaceExactly) {
    EngineHarness h;
    Transform* parent = nullptr;
    std::vector<Transform*> chain;
    for (int i = 0; i < 12; ++i) {
        Transform& t = h.engine->CreateObject("link" + std::to_string(i), parent).transform;
        t.SetLocalPosition({0.5f * static_cast<float>(i), -0.25f, 0});
        if (i % 3 == 1) t.SetLocalEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
        if (i % 4 == 2) t.SetLocalScale({1.5f, 0.5f, 1});
        chain.push_back(&t);
        parent = &t;
    }
    const Vector3 world(3.3f, -7.1f, 0.4f);
    for (const Transform* t : chain) {
        const Vector3 back = t->InverseTransformPoint(world), walked = WalkInverse(*t, world);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(walked[i]))
                << t->GetGameObject().name << ", component " << i;
    }
}

// Turning gives glm's product, normalised as glm::normalize does, to the bit: for products of unit
// rotations in any direction, for zeros of either sign, and for rotations whose squared length lies
// anywhere near 1 or away from it.
TEST(Transform, RotateNormalisesAsGlmDoesWhateverTheLength) {
    EngineHarness h;
    Transform& t = h.engine->CreateObject("spinner").transform;
    const auto expectTurn = [&t](const Quaternion& from, const Vector3& axis, float degrees, const std::string& what) {
        t.SetLocalRotation(from);
        t.Rotate(axis, degrees);
        const Quaternion expected = glm::normalize(from * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
        const Quaternion local = t.LocalRotation();
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(local[c]), std::bit_cast<std::uint32_t>(expected[c]))
                << what << ", component " << c;
    };
    // Lengths stepped float by float through 1 and well past either side: a turn by 0 degrees
    // leaves the product as it was, so its squared length is the one set.
    float w = 1;
    for (int i = 0; i < 100; ++i)
        w = std::nextafter(w, 0.0f);
    for (int i = 0; i < 200; ++i, w = std::nextafter(w, 2.0f))
        expectTurn(Quaternion(w, 0, 0, 0), {0, 0, 1}, 0, "length step " + std::to_string(i));
    expectTurn(Quaternion(3, 1, -2, 0.5f), {0, 0, 1}, 10, "long");
    expectTurn(Quaternion(0, 0, 0, 0), {0, 0, 1}, 10, "zero");
    // Zeros of either sign in the rotation and in the turn: the products that cancel must keep
    // glm's signs.
    for (int signs = 0; signs < 16; ++signs) {
        const auto sign = [signs](int bit, float v) { return signs >> bit & 1 ? -v : v; };
        const Quaternion from(sign(0, 0.6f), sign(1, 0.0f), sign(2, 0.8f), sign(3, 0.0f));
        for (const float degrees : {0.0f, -0.0f, 90.0f, -180.0f})
            for (const Vector3& axis : {Vector3(0, 0, 1), Vector3(-0.0f, 1, -0.0f)})
                expectTurn(from, axis, degrees, "signs " + std::to_string(signs) + ", " + std::to_string(degrees));
    }
    // Spins about many axes by many angles from many unit rotations.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    };
    for (int i = 0; i < 2000; ++i) {
        const Quaternion from = Math::Euler(next() * 180, next() * 180, next() * 180);
        const Vector3 axis = i % 2 ? Vector3(0, 0, 1) : Vector3(next(), next(), next() + 1.5f);
        expectTurn(from, axis, next() * 360, "spin " + std::to_string(i));
    }
}

// Moving and turning in one call leaves every value of the object and of its child as the two
// calls in turn do, on the short way under a plain root, the walk under a turned one and with no
// parent; through kept turns, a zero axis, a negative zero, a point at infinity and a parent moved
// between two steps.
TEST(Transform, SetPositionAndRotateIsSetPositionThenRotate) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Step {
        Vector3 position, axis;
        float degrees;
    };
    const std::vector<Step> steps = {{{0.5f, 2, 0}, {0, 0, 1}, 3},        {{0.5f, 1.9f, 0}, {0, 0, 1}, 3},
                                     {{0.5f, 1.8f, 0}, {0, 0, 1}, 2.5f},  {{-0.0f, 1.7f, 0}, {0, 0, 1}, 2.5f},
                                     {{0.25f, 1.6f, 0}, {0, 0, 0}, 2.5f}, {{0.25f, 1.5f, 0}, {0, 0, 2}, -40},
                                     {{inf, 1.4f, 0}, {0, 0, 1}, 1},      {{0.25f, 1.3f, 0}, {1, 0, 0}, 1}};
    for (const char* parentKind : {"plain root", "turned root", "none"}) {
        EngineHarness h;
        struct Twin {
            GameObject *root = nullptr, *mover = nullptr, *child = nullptr;
        };
        Twin twins[2];
        for (Twin& twin : twins) {
            twin.root = &h.engine->CreateObject("root");
            twin.root->transform.SetLocalPosition({1, -2, 0});
            if (std::string(parentKind) == "turned root") twin.root->transform.SetLocalEulerAngles({0, 0, 30});
            Transform* parent = std::string(parentKind) == "none" ? nullptr : &twin.root->transform;
            twin.mover = &h.engine->CreateObject("mover", parent);
            twin.child = &h.engine->CreateObject("child", &twin.mover->transform);
            twin.child->transform.SetLocalPosition({0.3f, 0, 0});
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            if (i == 3)
                for (Twin& twin : twins) twin.root->transform.SetLocalPosition({1.5f, -2, 0});
            twins[0].mover->transform.SetPosition(step.position);
            twins[0].mover->transform.Rotate(step.axis, step.degrees);
            twins[1].mover->transform.SetPositionAndRotate(step.position, step.axis, step.degrees);
            for (const auto part : {&Twin::mover, &Twin::child}) {
                const Transform &a = (twins[0].*part)->transform, &b = (twins[1].*part)->transform;
                SCOPED_TRACE(std::string(parentKind) + ", step " + std::to_string(i) + ", " + (twins[0].*part)->name);
                const Vector3 aVectors[] = {a.LocalPosition(), a.Position()}, bVectors[] = {b.LocalPosition(), b.Position()};
                const Quaternion aTurns[] = {a.LocalRotation(), a.Rotation()}, bTurns[] = {b.LocalRotation(), b.Rotation()};
                for (int k = 0; k < 2; ++k) {
                    for (int c = 0; c < 3; ++c) EXPECT_TRUE(SameFloat(aVectors[k][c], bVectors[k][c])) << k << c;
                    for (int c = 0; c < 4; ++c) EXPECT_TRUE(SameFloat(aTurns[k][c], bTurns[k][c])) << k << c;
                }
            }
        }
    }
}
