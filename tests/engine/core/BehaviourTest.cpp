/*
 * Checks the order and timing of the engine's behaviour hooks, along with object handles, scene
 * loads, transforms, trigger contacts, frame time and input. Most tests attach a HookRecorder to
 * objects made through an EngineHarness, drive frames with Step, and compare the lines the
 * recorder pushed into a shared Log. The log is often cleared just before the action under test,
 * so that what remains comes from that action. Because tearing the engine down fires hooks too,
 * the Log has to be declared before the harness and so be destroyed after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/EngineHarness.h"

namespace {

// Writes "<name>.<hook>" for every hook the engine calls.
class HookRecorder : public Behaviour {
public:
    // The sink is kept as a bare pointer and not owned, so it must stay alive until the last hook
    // of this behaviour has run.
    HookRecorder(std::vector<std::string>* sink, std::string label) : log(sink), name(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }
    // The other object's name goes into the line, so a contact between a and b reads "a.Trigger:b"
    // on one side and "b.Trigger:a" on the other.
    void OnTriggerEnter2D(GameObject& other) override { Note("Trigger:" + other.name); }
    void OnSceneLoaded() override { Note("SceneLoaded"); }

private:
    void Note(const std::string& hook) { log->push_back(name + "." + hook); }
    std::vector<std::string>* log;
    std::string name;
};

using Log = std::vector<std::string>;

} // namespace

TEST(Behaviour, CreatingAnActiveObjectRunsAwakeThenOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    h.engine->CreateObject("a").AddComponent<HookRecorder>(&log, "a");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    log.clear();
    // The first 0.01 s frame runs no fixed step. The second one does, which is what makes the
    // order of FixedUpdate and Update visible below.
    h.Step(1, 0.01f);
    EXPECT_EQ(log, (Log{"a.Start", "a.Update"}));
    log.clear();
    h.Step(1, 0.01f);
    EXPECT_EQ(log, (Log{"a.FixedUpdate", "a.Update"})) << "fixed steps come before the updates";
}

TEST(Behaviour, ARecipeWiresFieldsBeforeAnyHookRuns) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    Template recipe{"thing", [&log](World& engine) -> GameObject& {
                        GameObject& root = engine.CreateObject("root");
                        root.AddComponent<HookRecorder>(&log, "root");
                        // Outside a recipe, AddComponent on an active object runs Awake at once.
                        // Inside one the hooks wait until the recipe has returned, so "built" must
                        // come first in the log.
                        log.push_back("built");
                        return root;
                    }};
    GameObject& clone = h.engine->Instantiate(recipe);
    EXPECT_EQ(clone.name, "thing");
    // The object was renamed to "thing", but the recorder keeps the label it was constructed with,
    // so the lines still start with "root".
    EXPECT_EQ(log, (Log{"built", "root.Awake", "root.OnEnable"}));
}

TEST(Behaviour, DeactivatingAParentRunsTheHooksOfChildrenWhoseStateChanges) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    GameObject& parent = h.engine->CreateObject("parent");
    GameObject& child = h.engine->CreateObject("child", &parent.transform);
    GameObject& hidden = h.engine->CreateObject("hidden", &parent.transform);
    hidden.SetActive(false);
    child.AddComponent<HookRecorder>(&log, "child");
    hidden.AddComponent<HookRecorder>(&log, "hidden");
    EXPECT_EQ(log, (Log{"child.Awake", "child.OnEnable"})) << "an inactive object wakes when first active";
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"child.OnDisable"}));
    // ActiveInHierarchy takes the parents into account while ActiveSelf is the object's own
    // switch. That switch stays on here, which is why the child comes back by itself when the
    // parent does.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    log.clear();
    hidden.SetActive(true);
    EXPECT_TRUE(log.empty()) << "its parent is still inactive";
    parent.SetActive(true);
    // The child has been awake before and gets just OnEnable. The hidden object becomes active in
    // the hierarchy for the first time here, so its delayed Awake runs now, ahead of OnEnable.
    EXPECT_EQ(log, (Log{"child.OnEnable", "hidden.Awake", "hidden.OnEnable"}));
}

TEST(Behaviour, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    GameObject& parent = h.engine->CreateObject("parent");
    GameObject& child = h.engine->CreateObject("child", &parent.transform);
    child.AddComponent<HookRecorder>(&log, "child");
    Ref<GameObject> parentRef(parent), childRef(child);
    h.engine->Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    log.clear();
    h.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The child still lives through this frame and may log Start or an update first, so only the
    // last two lines are compared. Destroying the parent is enough to bring the child's own hooks.
    EXPECT_EQ(Log(log.end() - 2, log.end()), (Log{"child.OnDisable", "child.OnDestroy"}));
}

TEST(Behaviour, AHandleStaysEmptyWhenItsSlotIsTakenByANewObject) {
    EngineHarness h;
    GameObject& gone = h.engine->CreateObject("gone");
    // Slot and generation are copied out now because the reference to the object must not be used
    // once the Step below has destroyed it.
    const uint32_t slot = gone.HandleIndex(), generation = gone.HandleGeneration();
    Ref<GameObject> old(gone);
    h.engine->Destroy(gone);
    h.Step();
    EXPECT_FALSE(Object::IsAlive(slot, generation));
    // The freed slot is the next one taken.
    GameObject& next = h.engine->CreateObject("next");
    // The rest of the test means something only if the slot really was reused: the old and new
    // handles then differ in generation alone.
    ASSERT_EQ(next.HandleIndex(), slot);
    Ref<GameObject> fresh(next);
    EXPECT_FALSE(old) << "the old handle does not see the new object";
    EXPECT_EQ(fresh.Get(), &next);
    EXPECT_TRUE(Object::IsAlive(slot, next.HandleGeneration()));
    EXPECT_FALSE(Object::IsAlive(slot, 0)) << "no object has generation 0";
    EXPECT_FALSE(Object::IsAlive(1u << 30, next.HandleGeneration())) << "a slot past the table";
}

TEST(Behaviour, HandlesReadEmptyAfterASceneLoadExceptForSurvivors) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    int built = 0;
    h.engine->RegisterScene(0, [&](Engine& engine) {
        // The counter is captured by reference, so the second build of the same scene labels its
        // recorder "scene2" and the log tells the two builds apart.
        built++;
        engine.CreateObject("scene").AddComponent<HookRecorder>(&log, "scene" + std::to_string(built));
    });
    h.engine->LoadSceneNow(0);
    GameObject& keeper = h.engine->CreateObject("keeper");
    keeper.AddComponent<HookRecorder>(&log, "keeper");
    keeper.DontDestroyOnLoad();
    Ref<GameObject> first(h.engine->Find("scene"));
    log.clear();
    SceneManager::LoadScene(0);
    h.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(h.engine->Find("scene"));
    EXPECT_TRUE(h.engine->Find("keeper"));
    // The old scene is disabled and destroyed before the new one is built, and SceneLoaded comes
    // after the new objects have woken. It reaches the survivor as well as the new object.
    const Log expectedTail{"scene1.OnDisable", "scene1.OnDestroy",   "scene2.Awake",
                           "scene2.OnEnable",  "keeper.SceneLoaded", "scene2.SceneLoaded"};
    // The size is checked with an ASSERT because stepping back six entries from the end of a
    // shorter log would be undefined.
    ASSERT_GE(log.size(), expectedTail.size()) << "log: " << ::testing::PrintToString(log);
    EXPECT_EQ(Log(log.end() - static_cast<std::ptrdiff_t>(expectedTail.size()), log.end()), expectedTail);
}

TEST(Behaviour, ObjectsThatSurviveLoadsAreDisabledThenDestroyedWithTheEngine) {
    Log log;
    {
        EngineHarness h;
        GameObject& keeper = h.engine->CreateObject("keeper");
        keeper.AddComponent<HookRecorder>(&log, "keeper");
        keeper.DontDestroyOnLoad();
        h.Step();
        // Clearing here leaves the log to the harness's destructor, which runs at the end of this
        // block and is the source of the two lines below.
        log.clear();
    }
    EXPECT_EQ(log, (Log{"keeper.OnDisable", "keeper.OnDestroy"}));
}

TEST(Behaviour, ApplicationPauseReachesActiveBehaviours) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    h.engine->CreateObject("a").AddComponent<HookRecorder>(&log, "a");
    GameObject& off = h.engine->CreateObject("off");
    off.AddComponent<HookRecorder>(&log, "off");
    off.SetActive(false);
    h.Step();
    log.clear();
    h.AppPause(true);
    h.AppPause(false);
    h.Step();
    // If the inactive object were told as well, its "off.Pause" would come before "a.Resume" and
    // push that line out of the first two.
    EXPECT_EQ(Log(log.begin(), log.begin() + 2), (Log{"a.Pause", "a.Resume"}));
}

TEST(Transform, ReparentingKeepsTheWorldPlace) {
    EngineHarness h;
    GameObject& parent = h.engine->CreateObject("parent");
    parent.transform.SetLocalPosition({2, 1, 0});
    parent.transform.SetLocalEulerAngles({0, 0, 90});
    parent.transform.SetLocalScale({2, 2, 1});
    GameObject& child = h.engine->CreateObject("child");
    child.transform.SetLocalPosition({3, 1, 0});
    child.transform.SetParent(&parent.transform);
    Vector3 world = child.transform.Position();
    EXPECT_NEAR(world.x, 3, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
    // (3,1) - (2,1) = (1,0); undo the 90° turn and the scale of 2.
    EXPECT_NEAR(child.transform.LocalPosition().x, 0, 1e-5);
    // Going forward again from (0, -0.5): the scale gives (0, -1), the 90° turn gives (1, 0), and
    // adding the parent's (2, 1) gives (3, 1), the place the child had before SetParent.
    EXPECT_NEAR(child.transform.LocalPosition().y, -0.5, 1e-5);
}

TEST(Transform, APositiveZAngleTurnsCounterClockwise) {
    Quaternion q = Math::Euler(0, 0, 90);
    Vector3 right = q * Vector3(1, 0, 0);
    EXPECT_NEAR(right.x, 0, 1e-6);
    EXPECT_NEAR(right.y, 1, 1e-6);
    // The input turns about all three axes at once, so a mismatch in axis order between Euler and
    // EulerAngles would show.
    Vector3 back = Math::EulerAngles(Math::Euler(10, 20, 30));
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 20, 1e-3);
    EXPECT_NEAR(back.z, 30, 1e-3);
}

namespace {
// Makes a unit box area with a recorder labelled like the object. Two of these at the same height
// overlap while their centres are less than 1 apart, which is how the positions in the trigger
// tests are chosen: 0.5 and 0.9 touch, 3 does not.
GameObject& Area(Engine& engine, const std::string& name, Vector2 position, Log* log, int layer = 0) {
    GameObject& object = engine.CreateObject(name);
    object.transform.SetLocalPosition({position, 0});
    object.layer = layer;
    object.AddComponent<BoxCollider2D>(Vector2(1, 1));
    object.AddComponent<HookRecorder>(log, name);
    return object;
}
} // namespace

TEST(Triggers, APairReportsOnceOnBothSidesUntilItSeparates) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    GameObject& a = Area(*h.engine, "a", {0, 0}, &log);
    GameObject& b = Area(*h.engine, "b", {3, 0}, &log);
    h.Step();
    log.clear();
    b.transform.SetLocalPosition({0.9f, 0, 0});
    // Three frames of unbroken contact must give one report per side, not three.
    h.Step(3);
    Log contacts;
    for (auto& line : log)
        if (line.find("Trigger") != std::string::npos) contacts.push_back(line);
    // Sorted because the test does not fix which side of the pair is told first.
    std::sort(contacts.begin(), contacts.end());
    EXPECT_EQ(contacts, (Log{"a.Trigger:b", "b.Trigger:a"}));
    log.clear();
    b.transform.SetLocalPosition({3, 0, 0});
    // This frame lets the engine see the pair apart. Without it the box would just move from one
    // overlapping place to another, with nothing to end the first contact.
    h.Step();
    b.transform.SetLocalPosition({0.5f, 0, 0});
    h.Step();
    EXPECT_NE(std::find(log.begin(), log.end(), "a.Trigger:b"), log.end()) << "separated, then touched again";
    (void)a;
}

TEST(Triggers, DeactivatingOneSideLetsThePairReportAgain) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    Area(*h.engine, "a", {0, 0}, &log);
    GameObject& b = Area(*h.engine, "b", {0.5f, 0}, &log);
    h.Step();
    b.SetActive(false);
    // A frame passes while b is off, so the pair is no longer in contact when b returns to the
    // same place.
    h.Step();
    log.clear();
    b.SetActive(true);
    h.Step();
    EXPECT_NE(std::find(log.begin(), log.end(), "a.Trigger:b"), log.end());
}

TEST(Triggers, OffAndOnAgainWithinOneFrameIsANewContact) {
    Log log;
    EngineHarness h;
    Area(*h.engine, "a", {0, 0}, &log);
    GameObject& b = Area(*h.engine, "b", {0.5f, 0}, &log);
    h.Step();
    log.clear();
    // No frame runs between the two calls, so at the next Step b is active and where it was.
    // Comparing the overlaps of one frame with the last would miss the change; the switch itself
    // has to end the old contact.
    b.SetActive(false);
    b.SetActive(true);
    h.Step();
    EXPECT_NE(std::find(log.begin(), log.end(), "a.Trigger:b"), log.end());
}

TEST(Triggers, BoxesTurnWithTheirObjectAndCirclesUseTheirRadius) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    GameObject& box = Area(*h.engine, "box", {0, 0}, &log);
    // The box is now 4 wide and 0.2 high. Its top edge lies at 0.1 and the circle's lowest point
    // at 1.5 - 0.3 = 1.2, so they start apart.
    box.GetComponent<BoxCollider2D>()->size = {4, 0.2f};
    GameObject& circle = h.engine->CreateObject("circle");
    auto& area = circle.AddComponent<CircleCollider2D>(0.3f);
    circle.transform.SetLocalPosition({0, 1.5f, 0});
    EXPECT_FALSE(Physics2D::Overlap(*box.GetComponent<BoxCollider2D>(), area));
    // Turned upright, the box reaches from -2 to 2 in height and covers the circle's centre at
    // 1.5. Overlap is asked directly with no Step between, so it must read the current transforms.
    box.transform.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(Physics2D::Overlap(*box.GetComponent<BoxCollider2D>(), area));
    // The upright box's side is at x = 0.1, which leaves a gap of 0.4 to the centre, more than the
    // radius of 0.3. A circle treated as much larger than its radius would fail here.
    circle.transform.SetLocalPosition({0.5f, 1.5f, 0});
    EXPECT_FALSE(Physics2D::Overlap(*box.GetComponent<BoxCollider2D>(), area));
}

TEST(Triggers, IgnoredLayersNeverReport) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    Area(*h.engine, "a", {0, 0}, &log, 3);
    Area(*h.engine, "b", {0.5f, 0}, &log, 4);
    // The rule is set before the first Step, so the overlapping pair has had no earlier frame in
    // which to report.
    h.engine->Physics().IgnoreLayerCollision(3, 4);
    h.Step(2);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("Trigger") != std::string::npos; }),
              0);
}

TEST(Time, FrameTimeIsTheClampedRealDeltaTimesTheTimeScale) {
    EngineHarness h;
    h.Step(1, 1.0f);
    // A real delta of 1 s is cut to a third of a second, and the cut applies to the unscaled time
    // too. The second frame's 0.1 s stays under the limit, so deltaTime is 0.1 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f / 3.0f);
    Time::timeScale = 0.5f;
    h.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
    EXPECT_EQ(Time::frameCount, 2);
}

TEST(Input, APressAndAReleaseQueuedForOneFrameAreBothSeenInIt) {
    EngineHarness h;
    h.Press(0.25f, 0.5f);
    h.Release(0.25f, 0.5f);
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Down and Up record what happened during the frame, while this one tells the state after both
    // events, when the button is up again.
    EXPECT_FALSE(Input::GetMouseButton(0));
    h.Back();
    h.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::BackPressed());
    h.Step();
    EXPECT_FALSE(Input::BackPressed());
}

namespace {
// Leaves its parent when it is switched off, as a pooled object returning to its pool would.
class LeaveOnDisable : public Behaviour {
public:
    // Changes the parent's list of children while the engine is still passing the deactivation
    // down that list.
    void OnDisable() override { GetTransform().SetParent(nullptr); }
};
class LeaveOnDestroy : public Behaviour {
public:
    // Does the same during destruction, when the parent's children are being taken down.
    void OnDestroy() override { GetTransform().SetParent(nullptr); }
};
} // namespace

TEST(Behaviour, DestroyingAChildThenItsParentInOneFrameDestroysEachOnce) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    // Counted after the harness is up, so that what the engine itself creates is part of the
    // baseline and the final comparison covers just the parent and the child.
    int liveBefore = Object::LiveCount();
    GameObject& parent = h.engine->CreateObject("parent");
    GameObject& child = h.engine->CreateObject("child", &parent.transform);
    child.AddComponent<HookRecorder>(&log, "child");
    h.Step();
    h.engine->Destroy(child);
    // The child is now due for destruction twice, once by its own call and once through its
    // parent, yet its hooks may run a single time.
    h.engine->Destroy(parent);
    log.clear();
    h.Step();
    EXPECT_EQ(Log(log.end() - 2, log.end()), (Log{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

TEST(Behaviour, ASceneRecipeThatTouchesExistingObjectsRunsTheirHooks) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    GameObject& existing = h.engine->CreateObject("existing");
    existing.AddComponent<HookRecorder>(&log, "existing");
    GameObject& later = h.engine->CreateObject("later");
    h.Step();
    Template recipe{"thing", [&](World& engine) -> GameObject& {
                        existing.SetActive(false);
                        later.AddComponent<HookRecorder>(&log, "later");
                        return engine.CreateObject("root");
                    }};
    log.clear();
    h.engine->Instantiate(recipe);
    // Both objects were there before the recipe ran, so hook handling during Instantiate cannot be
    // limited to the objects the recipe creates.
    EXPECT_EQ(log, (Log{"existing.OnDisable", "later.Awake", "later.OnEnable"}));
    log.clear();
    h.Step();
    EXPECT_EQ(log, (Log{"later.Start", "later.Update"})) << "a deactivated object gets no update";
}

TEST(Behaviour, AChildLeavingItsParentInAHookDoesNotHideItsSiblingFromTheChange) {
    Log log; // outlives the engine, whose teardown still logs hooks
    EngineHarness h;
    GameObject& parent = h.engine->CreateObject("parent");
    GameObject& leaver = h.engine->CreateObject("leaver", &parent.transform);
    GameObject& sibling = h.engine->CreateObject("sibling", &parent.transform);
    leaver.AddComponent<LeaveOnDisable>();
    sibling.AddComponent<HookRecorder>(&log, "sibling");
    log.clear();
    // The leaver is first in line and removes itself during its OnDisable. A plain index loop
    // would then miss the sibling: it slides from place 1 to place 0 while the loop moves on to 1.
    parent.SetActive(false);
    EXPECT_FALSE(sibling.ActiveInHierarchy());
    EXPECT_EQ(log, (Log{"sibling.OnDisable"}));
    EXPECT_EQ(leaver.transform.Parent(), nullptr);

    GameObject& doomed = h.engine->CreateObject("doomed");
    h.engine->CreateObject("quitter", &doomed.transform).AddComponent<LeaveOnDestroy>();
    h.engine->CreateObject("next", &doomed.transform).AddComponent<HookRecorder>(&log, "next");
    // The same situation for destruction: the quitter leaves in OnDestroy, and "next", which
    // follows it, must still be destroyed exactly once.
    h.engine->Destroy(doomed);
    log.clear();
    h.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "next.OnDestroy"), 1);
}

TEST(Engine, FindKeepsCreationOrderAfterADestroy) {
    EngineHarness h;
    GameObject& gone = h.engine->CreateObject("gone");
    GameObject& first = h.engine->CreateObject("twin");
    h.engine->CreateObject("twin");
    h.engine->Destroy(gone);
    h.Step();
    // Filling the gap with the last object would turn gone, twin 1, twin 2 into twin 2, twin 1,
    // and Find would return the wrong twin. Removal has to keep the order of those left.
    EXPECT_EQ(h.engine->Find("twin"), &first);
}
