#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/EngineHarness.h"

namespace {

using Log = std::vector<std::string>;

// Writes "<self>:<other>" for every first contact; optionally switches an object off on it.
class ContactRecorder : public Behaviour {
public:
    explicit ContactRecorder(Log* sink) : log(sink) {}
    void OnTriggerEnter2D(GameObject& other) override {
        log->push_back(GetGameObject().name + ":" + other.name);
        if (switchOff) switchOff->SetActive(false);
    }
    GameObject* switchOff = nullptr;

private:
    Log* log;
};

GameObject& Area(Engine& engine, const std::string& name, Vector2 position, Log* log) {
    GameObject& object = engine.CreateObject(name);
    object.transform.SetLocalPosition({position, 0});
    object.AddComponent<BoxCollider2D>(Vector2(1, 1));
    object.AddComponent<ContactRecorder>(log);
    return object;
}

Log Sorted(Log log) {
    std::sort(log.begin(), log.end());
    return log;
}

} // namespace

TEST(Triggers, EachContactNamesItsOwnPartnerAlongARowAndAColumn) {
    // Neighbours 0.9 apart touch; every other pair is at least 1.8 apart. Four areas in a line
    // share one coordinate, so the sweep runs along the other one.
    struct Case {
        const char* name;
        Vector2 step;
    };
    for (const Case& line : {Case{"row", {0.9f, 0}}, Case{"column", {0, 0.9f}}, Case{"diagonal", {0.7f, 0.7f}}}) {
        SCOPED_TRACE(line.name);
        Log log;
        EngineHarness h;
        for (int i = 0; i < 4; ++i)
            Area(*h.engine, std::string(1, static_cast<char>('a' + i)), line.step * static_cast<float>(i), &log);
        h.Step(2);
        EXPECT_EQ(Sorted(log), (Log{"a:b", "b:a", "b:c", "c:b", "c:d", "d:c"}));
    }
}

TEST(Triggers, AnAreaDestroyedInContactIsGoneAndItsSuccessorMeetsAfresh) {
    Log log;
    EngineHarness h;
    Area(*h.engine, "a", {0, 0}, &log);
    GameObject& b = Area(*h.engine, "b", {0.5f, 0}, &log);
    h.Step();
    ASSERT_EQ(Sorted(log), (Log{"a:b", "b:a"}));
    log.clear();
    h.engine->Destroy(b);
    h.Step();
    // Whatever takes the destroyed area's place, at the same spot, is a new contact.
    Area(*h.engine, "c", {0.5f, 0}, &log);
    h.Step(2);
    EXPECT_EQ(Sorted(log), (Log{"a:c", "c:a"}));
}

TEST(Triggers, AreasSwitchedOffByAnEarlierHandlerHearNothing) {
    Log log;
    EngineHarness h;
    // Pairs are told in the order of their colliders' handles, and a process that ran other tests hands
    // freed handles out again in any order: the areas are named and placed by handle, so a with b comes
    // first, then c with d.
    std::vector<GameObject*> areas(4);
    for (GameObject*& area : areas)
        area = &Area(*h.engine, "", {0, 0}, &log);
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
    a.GetComponent<ContactRecorder>()->switchOff = &d;
    h.Step();
    EXPECT_EQ(log, (Log{"a:b", "b:a"}));
    log.clear();
    a.GetComponent<ContactRecorder>()->switchOff = &b;
    d.SetActive(true);
    h.Step();
    EXPECT_EQ(Sorted(log), (Log{"c:d", "d:c"})) << "d back on is a new contact";
    log.clear();
    a.transform.SetLocalPosition({-5, 0, 0});
    h.Step();
    a.transform.SetLocalPosition({0, 0, 0});
    h.Step();
    EXPECT_EQ(log, (Log{"a:b"}));
    EXPECT_FALSE(b.ActiveSelf());
}
