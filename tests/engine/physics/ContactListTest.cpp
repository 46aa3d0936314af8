// The contact pass sweeps only the areas of active objects and keeps each area's shape while
// nothing it was built from changed. These tests change what a shape depends on without moving the
// area itself, and churn a field at random against a pass that rebuilds everything every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/ContactLog.h"
#include "tests/support/EngineHarness.h"

// Each case first steps without a contact, so that the shapes are built and kept, then makes a
// single change and expects the contact in the very next step. A kept shape that missed the change
// would leave the log empty.
TEST(ContactList, AShapeFollowsEverythingItIsBuiltFromThoughItsObjectStaysPut) {
    // b sits at (3, 0) under a parent at the origin, apart from a (or on a layer a does not meet);
    // each change brings them together.
    using Change = void (*)(GameObject & parent, GameObject & b);
    struct Case {
        const char* name;
        Change change;
        // Where a waits: the place the change brings b to or makes it reach.
        Vector2 aAt{0, 0};
        // Layer 2 is the one that layer 0 ignores in this test.
        int bLayer = 0;
        bool isCircle = false;
    };
    // Takes b from (3, 0) to (0.5, 0), onto a at the origin.
    const Change moveParent = [](GameObject& p, GameObject&) { p.transform.SetLocalPosition({-2.5f, 0, 0}); };
    // A quarter turn about the parent carries b from (3, 0) to (0, 3), where this case puts a.
    const Change turnParent = [](GameObject& p, GameObject&) { p.transform.SetLocalEulerAngles({0, 0, 90}); };
    // Scales b's distance as well as its size: 3 becomes 0.3.
    const Change shrinkParent = [](GameObject& p, GameObject&) { p.transform.SetLocalScale({0.1f, 0.1f, 1}); };
    const Change reparent = [](GameObject& p, GameObject&) {
        GameObject& holder = p.GetWorld().CreateObject("holder");
        holder.transform.SetLocalPosition({7, 0, 0});
        // The contact expected at (10, 0) needs the parent's local position kept: holder at 7 plus
        // b's own 3. Had the world position been kept, b would have stayed at 3.
        p.transform.SetParent(&holder.transform, false);
    };
    // Six wide around x = 3, the box spans 0 to 6 and reaches a's centre.
    const Change growBox = [](GameObject&, GameObject& b) { b.GetComponent<BoxCollider2D>()->size = {6, 1}; };
    // Puts the box on the origin while b itself stays at 3.
    const Change shift = [](GameObject&, GameObject& b) { b.GetComponent<BoxCollider2D>()->offset = {-3, 0}; };
    const Change growCircle = [](GameObject&, GameObject& b) { b.GetComponent<CircleCollider2D>()->radius = 3; };
    // This case has a at (3, 0.5), overlapping b from the start; only the ignored pair of layers
    // keeps them apart.
    const Change meet = [](GameObject&, GameObject& b) { b.layer = 0; };
    const Case cases[] = {
        {.name = "parent moved", .change = moveParent},
        {.name = "parent turned", .change = turnParent, .aAt = {0, 3}},
        {.name = "parent shrunk", .change = shrinkParent},
        {.name = "parent re-parented", .change = reparent, .aAt = {10, 0}},
        {.name = "box grown", .change = growBox},
        {.name = "offset", .change = shift},
        {.name = "circle grown", .change = growCircle, .isCircle = true},
        {.name = "layer met", .change = meet, .aAt = {3, 0.5f}, .bLayer = 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the harness, the log outlives the objects that write to it.
        ContactLog log;
        EngineHarness h;
        h.engine->Physics().IgnoreLayerCollision(0, 2);
        GameObject& parent = h.engine->CreateObject("parent");
        GameObject& b = h.engine->CreateObject("b", &parent.transform);
        b.transform.SetLocalPosition({3, 0, 0});
        if (c.isCircle)
            b.AddComponent<CircleCollider2D>(0.5f);
        else
            b.AddComponent<BoxCollider2D>(Vector2(1, 1));
        b.AddComponent<ContactRecorder>(&log);
        b.layer = c.bLayer;
        ContactBox(*h.engine, "a", c.aAt, &log);
        h.Step(2);
        ASSERT_TRUE(log.empty());
        c.change(parent, b);
        h.Step();
        // Pairs are told in the order of collider handles, which need not follow the order of
        // creation, so the log is compared sorted.
        EXPECT_EQ(Sorted(log), (ContactLog{"a:b", "b:a"}));
    }
}

TEST(ContactList, OnlyAreasOfActiveObjectsAreListedAndEachReturnIsANewContact) {
    ContactLog log;
    EngineHarness h;
    Physics2D& physics = h.engine->Physics();
    ContactBox(*h.engine, "a", {0, 0}, &log);
    GameObject& pool = h.engine->CreateObject("pool");
    // Switched off before b is made under it, so b has not been active when the first step runs.
    pool.SetActive(false);
    GameObject& b = ContactBox(*h.engine, "b", {0.5f, 0}, &log, &pool.transform);
    GameObject& c = ContactBox(*h.engine, "c", {-0.5f, 0}, &log);
    c.SetActive(false);
    h.Step();
    EXPECT_TRUE(log.empty()) << "pooled areas meet nothing";
    // Only a counts: b is inactive through its parent, c by itself.
    EXPECT_EQ(physics.ListedCount(), 1u);

    pool.SetActive(true);
    h.Step();
    EXPECT_EQ(Sorted(log), (ContactLog{"a:b", "b:a"}));
    EXPECT_EQ(physics.ListedCount(), 2u);

    log.clear();
    auto& area = *b.GetComponent<BoxCollider2D>();
    // The step in between sees no contact, so the pair is forgotten and told again on return,
    // though nothing moved.
    area.enabled = false;
    h.Step();
    area.enabled = true;
    h.Step();
    EXPECT_EQ(Sorted(log), (ContactLog{"a:b", "b:a"})) << "re-enabled in place";

    log.clear();
    // No step sees the pool off, yet a and b are expected to meet anew: going inactive ends a
    // contact even when the pass has not run. b and c stand 1 apart and are not expected to meet.
    pool.SetActive(false);
    pool.SetActive(true);
    c.SetActive(true);
    h.Step();
    EXPECT_EQ(Sorted(log), (ContactLog{"a:b", "a:c", "b:a", "c:a"})) << "off and on within one frame";

    log.clear();
    // Takes b along with the pool, which leaves a and c listed.
    h.engine->Destroy(pool);
    h.Step(2);
    EXPECT_EQ(physics.ListedCount(), 2u);
    c.transform.SetLocalPosition({5, 0, 0});
    h.Step();
    // After a step out of reach, c comes back to the spot b had. Anything left of b there would
    // add a pair to the log.
    c.transform.SetLocalPosition({0.5f, 0, 0});
    h.Step();
    EXPECT_EQ(Sorted(log), (ContactLog{"a:c", "c:a"}));
}

TEST(ContactList, AreasSwitchedOnOrMadeInAHandlerMeetFromTheNextFrame) {
    ContactLog log;
    EngineHarness h;
    GameObject& a = ContactBox(*h.engine, "a", {0, 0}, &log);
    GameObject& pooled = ContactBox(*h.engine, "pooled", {0, 0.5f}, &log);
    pooled.SetActive(false);
    ContactBox(*h.engine, "b", {0.5f, 0}, &log);
    int made = 0;
    a.GetComponent<ContactRecorder>()->onContact = [&] {
        // Only a's first contact acts. The contacts of the second step call this handler again,
        // and without the guard each would make one more area.
        if (made++) return;
        pooled.SetActive(true);
        ContactBox(*h.engine, "made", {0, -0.5f}, &log);
    };
    h.Step();
    // The areas switched on and made during this step already overlap a and b, but have to wait
    // for the next pass.
    EXPECT_EQ(Sorted(log), (ContactLog{"a:b", "b:a"}));
    log.clear();
    h.Step();
    // Both newcomers meet both older areas. a with b is missing because that contact goes on, and
    // made with pooled because they stand 1 apart.
    EXPECT_EQ(Sorted(log),
              (ContactLog{"a:made", "a:pooled", "b:made", "b:pooled", "made:a", "made:b", "pooled:a", "pooled:b"}));
}

namespace {

// Areas under random changes, with the contacts a pass that rebuilds every shape each frame finds.
struct Churn {
    struct Area {
        GameObject* object;
        int id;
        // Times it went inactive: a pair whose side did is a new one.
        int deactivations;
        // The state at the last NoteDeactivations(), so that only a change from active to inactive
        // is counted, not each look at an inactive area.
        bool wasActive;
        // Set once Destroy() was asked for, which also keeps it from being asked twice. The area
        // stays in the list until the next step is over and is erased then.
        bool isDoomed;
    };
    // Area ids, lower handle first, with the deactivations each had.
    using Identity = std::tuple<int, int, int, int>;
    // Areas take layers 0 to LAYERS - 1.
    static constexpr std::size_t LAYERS = 4;

    EngineHarness h;
    ContactLog log;
    // The fixed seed makes a failing frame come back on the next run.
    std::mt19937 random{20261223};
    std::vector<GameObject*> parents;
    std::vector<Area> areas;
    // The pairs that overlapped in the previous frame; a pair found here again is a contact going
    // on, not a new one.
    std::vector<Identity> before;
    int nextId = 0;
    // Areas are placed within this distance of the origin on each axis.
    float reach = 4;

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    // An index from 0 to count - 1. The count must not be 0, as 0 - 1 wraps around to the largest
    // value.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    Collider2D& ColliderOf(const Area& area) { return *area.object->GetComponent<Collider2D>(); }

    void Make() {
        // About two areas in three get a parent, so parents must be filled before the first call.
        Transform* parent = Pick(3) ? &parents[Pick(parents.size())]->transform : nullptr;
        GameObject& object = h.engine->CreateObject(NameOf(nextId), parent);
        object.transform.SetLocalPosition({Uniform(-reach, reach), Uniform(-reach, reach), 0});
        if (Pick(2))
            object.AddComponent<BoxCollider2D>(Vector2(Uniform(0.2f, 2), Uniform(0.2f, 2)));
        else
            object.AddComponent<CircleCollider2D>(Uniform(0.1f, 1));
        object.AddComponent<ContactRecorder>(&log);
        object.layer = static_cast<int>(Pick(LAYERS));
        // An area made under an inactive parent starts as inactive, so its first look is not taken
        // for a deactivation.
        areas.push_back({&object, nextId++, 0, object.ActiveInHierarchy(), false});
    }

    void Change() {
        Area& area = areas[Pick(areas.size())];
        GameObject& object = *area.object;
        GameObject& parent = *parents[Pick(parents.size())];
        switch (Pick(12)) {
        case 0:
            object.SetActive(!object.ActiveSelf());
            break;
        case 1:
            // Not counted as a deactivation: a collider off and on again between two steps is
            // expected to keep its contacts. One that stays off for a step loses them by missing
            // from that frame's pairs.
            ColliderOf(area).enabled = !ColliderOf(area).enabled;
            break;
        case 2:
            object.transform.SetLocalPosition({Uniform(-reach, reach), Uniform(-reach, reach), 0});
            break;
        case 3:
            object.transform.SetLocalEulerAngles({0, 0, Uniform(-180, 180)});
            break;
        case 4:
            if (auto* box = ComponentCast<BoxCollider2D>(&ColliderOf(area)))
                box->size = {Uniform(0.2f, 2), Uniform(0.2f, 2)};
            else
                ComponentCast<CircleCollider2D>(&ColliderOf(area))->radius = Uniform(0.1f, 1);
            break;
        case 5:
            parent.transform.SetLocalPosition({Uniform(-1, 1), Uniform(-1, 1), 0});
            break;
        case 6:
            parent.transform.SetLocalEulerAngles({0, 0, Uniform(-180, 180)});
            break;
        case 7:
            parent.SetActive(!parent.ActiveSelf());
            break;
        case 8:
            // Off and on again before the pass.
            object.SetActive(false);
            // Looks while the object is off; the call at the end would find it active again and
            // miss the round trip.
            NoteDeactivations();
            object.SetActive(true);
            break;
        case 9:
            if (!area.isDoomed) {
                area.isDoomed = true;
                h.engine->Destroy(object);
            }
            // Appends to areas, which may move them in memory: area must not be used after this
            // call.
            Make();
            break;
        case 10:
            object.layer = static_cast<int>(Pick(LAYERS));
            break;
        case 11:
            // Negative factors mirror the shape, and factors near zero make it almost vanish.
            object.transform.SetLocalScale({Uniform(-1.5f, 1.5f), Uniform(-1.5f, 1.5f), 1});
            break;
        }
        // Runs after each change rather than once a frame, since a later change may switch the
        // same area or its parent on again before the step.
        NoteDeactivations();
    }

    void NoteDeactivations() {
        for (Area& each : areas) {
            const bool isActive = each.object->ActiveInHierarchy();
            if (each.wasActive && !isActive) each.deactivations++;
            each.wasActive = isActive;
        }
    }

    // The pairs overlapping now, by the uncached shapes, in the order the pass tells them.
    std::vector<Identity> Overlapping() {
        std::vector<std::pair<const Area*, const Area*>> found;
        const Physics2D& physics = h.engine->Physics();
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // Tests each pair once with no sweep to rely on: 300 areas give 300 * 299 / 2 =
                // 44850 pairs a frame.
                Collider2D& a = ColliderOf(areas[i]);
                Collider2D& b = ColliderOf(areas[j]);
                if (!a.IsLive() || !b.IsLive() || physics.IsIgnored(areas[i].object->layer, areas[j].object->layer))
                    continue;
                if (!Physics2D::Overlap(a, b)) continue;
                // The lower handle goes first, as in the pass. This also gives a pair the same
                // identity in each frame; turned round, it would look new.
                if (b.HandleIndex() < a.HandleIndex())
                    found.emplace_back(&areas[j], &areas[i]);
                else
                    found.emplace_back(&areas[i], &areas[j]);
            }
        // Sorted by first handle, then second, because the caller compares the log with these
        // pairs in exact order.
        std::sort(found.begin(), found.end(), [this](const auto& l, const auto& r) {
            return std::pair(ColliderOf(*l.first).HandleIndex(), ColliderOf(*l.second).HandleIndex()) <
                   std::pair(ColliderOf(*r.first).HandleIndex(), ColliderOf(*r.second).HandleIndex());
        });
        std::vector<Identity> pairs;
        pairs.reserve(found.size());
        for (const auto& [a, b] : found)
            pairs.emplace_back(a->id, a->deactivations, b->id, b->deactivations);
        return pairs;
    }

    static std::string NameOf(int id) { return "n" + std::to_string(id); }
};

} // namespace

TEST(ContactList, ARandomlyChurnedFieldReportsWhatAFullRebuildFinds) {
    // A small field tests the areas of two layers pair by pair; a crowded one sweeps them. Layer 0
    // meets 1 and 3 but not 2, which lies between them in the order the groups are kept.
    struct Case {
        const char* name;
        int areas;
        float reach;
        int frames;
        int changesPerFrame;
    };
    for (const Case& c : {Case{"small", 30, 4, 400, 4}, Case{"crowded", 300, 12, 40, 40}}) {
        SCOPED_TRACE(c.name);
        Churn churn;
        churn.reach = c.reach;
        Engine& engine = *churn.h.engine;
        engine.Physics().IgnoreLayerCollision(1, 2);
        engine.Physics().IgnoreLayerCollision(0, 2);
        GameObject& root = engine.CreateObject("root");
        for (int i = 0; i < 3; ++i)
            churn.parents.push_back(&engine.CreateObject("parent", &root.transform));
        for (int i = 0; i < c.areas; ++i)
            churn.Make();
        std::size_t contacts = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            // The first frame steps the field as it was made, so the pairs overlapping at the
            // start are checked as new ones.
            if (frame > 0)
                for (int i = 0; i < c.changesPerFrame; ++i)
                    churn.Change();
            // Taken before the step, from the state the pass is about to see.
            const std::vector<Churn::Identity> now = churn.Overlapping();
            ContactLog expected;
            for (const auto& pair : now) {
                // Compares ids and deactivations alike. If areas 3 and 7 overlapped as (3, 0, 7,
                // 1) and 7 then went off and on, the pair is now (3, 0, 7, 2), is not found, and
                // counts as new.
                if (std::find(churn.before.begin(), churn.before.end(), pair) != churn.before.end()) continue;
                const std::string a = churn.NameOf(std::get<0>(pair)), b = churn.NameOf(std::get<2>(pair));
                expected.push_back(a + ":" + b);
                expected.push_back(b + ":" + a);
            }
            churn.log.clear();
            churn.h.Step();
            // Not sorted: the order of the pairs, and which side hears first, is part of the
            // check.
            ASSERT_EQ(churn.log, expected) << "frame " << frame;
            contacts += expected.size();
            churn.before = now;
            // Must come before the next Change(), which picks from this list and would use a
            // destroyed object.
            std::erase_if(churn.areas, [](const Churn::Area& area) { return area.isDoomed; });
        }
        EXPECT_GT(contacts, 200u) << "the field is busy enough to mean something";
        // Asks only whether the object is active, so an area whose collider is disabled still
        // counts as listed.
        EXPECT_EQ(engine.Physics().ListedCount(),
                  static_cast<std::size_t>(std::count_if(churn.areas.begin(), churn.areas.end(), [](const auto& area) {
                      return area.object->ActiveInHierarchy();
                  })));
    }
}
