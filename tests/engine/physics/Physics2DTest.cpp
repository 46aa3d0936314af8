#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/ContactLog.h"
#include "tests/support/EngineHarness.h"

TEST(Triggers, EachContactNamesItsOwnPartnerAlongARowAndAColumn) {
    // Neighbours 0.9 apart touch; every other pair is at least 1.8 apart. Four areas in a line
    // share one coordinate, so the sweep runs along the other one.
    struct Case {
        const char* name;
        Vector2 step;
    };
    for (const Case& line : {Case{"row", {0.9f, 0}}, Case{"column", {0, 0.9f}}, Case{"diagonal", {0.7f, 0.7f}}}) {
        SCOPED_TRACE(line.name);
        ContactLog log;
        EngineHarness h;
        for (int i = 0; i < 4; ++i)
            ContactBox(*h.engine, std::string(1, static_cast<char>('a' + i)), line.step * static_cast<float>(i), &log);
        h.Step(2);
        EXPECT_EQ(Sorted(log), (ContactLog{"a:b", "b:a", "b:c", "c:b", "c:d", "d:c"}));
    }
}

TEST(Triggers, AnAreaDestroyedInContactIsGoneAndItsSuccessorMeetsAfresh) {
    ContactLog log;
    EngineHarness h;
    ContactBox(*h.engine, "a", {0, 0}, &log);
    GameObject& b = ContactBox(*h.engine, "b", {0.5f, 0}, &log);
    h.Step();
    ASSERT_EQ(Sorted(log), (ContactLog{"a:b", "b:a"}));
    log.clear();
    h.engine->Destroy(b);
    h.Step();
    // Whatever takes the destroyed area's place, at the same spot, is a new contact.
    ContactBox(*h.engine, "c", {0.5f, 0}, &log);
    h.Step(2);
    EXPECT_EQ(Sorted(log), (ContactLog{"a:c", "c:a"}));
}

TEST(Triggers, AreasSwitchedOffByAnEarlierHandlerHearNothing) {
    ContactLog log;
    EngineHarness h;
    // Pairs are told in the order of their colliders' handles, and a process that ran other tests hands
    // freed handles out again in any order: the areas are named and placed by handle, so a with b comes
    // first, then c with d.
    std::vector<GameObject*> areas(4);
    for (GameObject*& area : areas)
        area = &ContactBox(*h.engine, "", {0, 0}, &log);
    std::sort(areas.begin(), areas.end(), [](const GameObject* x, const GameObject* y) {
        return x->GetComponent<BoxCollider2D>()->HandleIndex() < y->GetComponent<BoxCollider2D>()->HandleIndex();
    });
    const Vector2 places[] = {{0, 0}, {0.5f, 0}, {5, 0}, {5.5f, 0}};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas[i]->name = std::string(1, static_cast<char>('a' + i));
        areas[i]->transform.SetLocalPosition({places[i], 0});
    }
    GameObject& a = *areas[0];
    GameObject& b = *areas[1];
    GameObject& d = *areas[3];
    // a switches b off before b hears, and d before its pair's turn.
    GameObject* switchOff = &d;
    a.GetComponent<ContactRecorder>()->onContact = [&switchOff] { switchOff->SetActive(false); };
    h.Step();
    EXPECT_EQ(log, (ContactLog{"a:b", "b:a"}));
    log.clear();
    switchOff = &b;
    d.SetActive(true);
    h.Step();
    EXPECT_EQ(Sorted(log), (ContactLog{"c:d", "d:c"})) << "d back on is a new contact";
    log.clear();
    a.transform.SetLocalPosition({-5, 0, 0});
    h.Step();
    a.transform.SetLocalPosition({0, 0, 0});
    h.Step();
    EXPECT_EQ(log, (ContactLog{"a:b"}));
    EXPECT_FALSE(b.ActiveSelf());
}

TEST(Triggers, ATurnedBoxMeetsWhatItsCornerReachesAndNothingBeyond) {
    // The box is turned so that one corner points along +x, at its half diagonal from the centre;
    // a small box just inside that reach meets it, one just beyond does not.
    struct Case {
        const char* name;
        Vector2 size;
        float degrees;
    };
    constexpr float SMALL = 0.02f, GAP = 0.003f;
    for (const Case& c :
         {Case{"square at 45", {1, 1}, 45}, Case{"square at -45", {1, 1}, -45}, Case{"long box", {2, 1}, -26.56505f}}) {
        for (const bool isInside : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (isInside ? ", inside" : ", beyond"));
            ContactLog log;
            EngineHarness h;
            GameObject& a = ContactBox(*h.engine, "a", {0, 0}, &log);
            a.GetComponent<BoxCollider2D>()->size = c.size;
            a.transform.SetLocalEulerAngles({0, 0, c.degrees});
            const float reach = 0.5f * std::sqrt(c.size.x * c.size.x + c.size.y * c.size.y);
            GameObject& b = h.engine->CreateObject("b");
            b.transform.SetLocalPosition({reach + SMALL / 2 + (isInside ? -GAP : GAP), 0, 0});
            b.AddComponent<BoxCollider2D>(Vector2(SMALL, SMALL));
            b.AddComponent<ContactRecorder>(&log);
            h.Step();
            const ContactLog expected = isInside ? ContactLog{"a:b", "b:a"} : ContactLog{};
            EXPECT_EQ(Sorted(log), expected);
        }
    }
}

// An area whose place is not a number meets nothing, and wherever it stands in its layer's group it
// keeps no other area of that group from meeting: the smaller group's overall bounds pass it over.
TEST(Triggers, AnAreaPlacedAtNoNumberMeetsNothingAndHidesNoOther) {
    const float nan = std::nanf("");
    for (int lostAt = 0; lostAt < 2; ++lostAt) {
        SCOPED_TRACE("the lost area " + std::to_string(lostAt) + " in its group");
        ContactLog log;
        EngineHarness h;
        for (int i = 0; i < 2; ++i) {
            GameObject& area = i == lostAt ? ContactBox(*h.engine, "lost", {nan, 0}, &log)
                                           : ContactBox(*h.engine, "a", {0, 0}, &log);
            area.layer = 1;
        }
        ContactBox(*h.engine, "b", {0.5f, 0}, &log);
        ContactBox(*h.engine, "c", {10, 0}, &log);
        ContactBox(*h.engine, "d", {20, 0}, &log);
        h.Step(2);
        EXPECT_EQ(Sorted(log), (ContactLog{"a:b", "b:a"}));
    }
}
