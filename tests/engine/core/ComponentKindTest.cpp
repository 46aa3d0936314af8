/*
 * Checks that finding components by type agrees with C++'s own casts, and that per-frame hooks run
 * in the right order and number while objects switch on and off. The small behaviour classes
 * supply awkward inheritance shapes and record what ran, in a shared log or in counters. Tests
 * build objects through the harness's engine and advance frames with its Step, so expected results
 * depend on both creation order and frame count. Behaviour actions run inside a frame, which is
 * how the tests change the engine's lists in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MessageDispatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"

namespace {
using Log = std::vector<std::string>;

// Kinds as the game builds them: a class of its own between Behaviour and the leaf, an interface
// mixed in before and after the component base, and a hook overridden out of sight.
class Pickup : public Behaviour {};
class Coin : public Pickup {};
class Shout {
public:
    virtual ~Shout() = default;
    int volume = 3;
};
// Shout is the first base, so with the usual object layouts the Component part does not sit at the
// start of the object. A cast from Component to Shout therefore has to move the pointer, not just
// change its type.
class LoudCoin : public Shout, public Coin {};
class Receiver : public Behaviour, public MessageReceiver {
public:
    bool OnMessage(std::string_view, std::string_view) override { return true; }
};

// Runs its action on Update and logs its name.
class Step : public Behaviour {
public:
    Step(Log* sink, std::string label) : log(sink), name(std::move(label)) {}
    void Update() override {
        log->push_back(name);
        // The action is optional, and calling an empty std::function would throw.
        if (action) action();
    }
    std::function<void()> action;

private:
    // Borrowed, not owned. The tests declare their Log before the harness, so it is destroyed
    // after it.
    Log* log;
    std::string name;
};

// Update comes from a class in between; the leaf declares nothing.
class Ticker : public Behaviour {
public:
    void Update() override { ticks++; }
    int ticks = 0;
};
class QuietTicker : public Ticker {};

// A hook overridden privately still runs.
class Hidden : public Behaviour {
public:
    int ticks = 0, fixedTicks = 0, starts = 0;

private:
    // C++ checks access against the type a call is made through, so a virtual call through a base
    // can reach these private overrides.
    void Start() override { starts++; }
    void Update() override { ticks++; }
    void FixedUpdate() override { fixedTicks++; }
};

// dynamic_cast gives the expected answer, including null where the type does not fit. The second
// round repeats the same question, so a remembered answer is checked as well as a fresh one.
template <typename T> void ExpectSameAsCast(Component* component, const char* kind, const char* asked) {
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(ComponentCast<T>(component), dynamic_cast<T*>(component))
            << asked << " on a " << kind << (round ? " (answer kept)" : " (first time)");
}
} // namespace

TEST(ComponentKinds, ACastAnswersAsTheTypeSystemDoesForEveryKindAndAskedType) {
    EngineHarness h;
    GameObject& object = h.engine->CreateObject("thing");
    struct Kind {
        Component* component;
        const char* name;
    };
    // Order matters here: the checks at the end use index 0 as the first Graphic and index 2 as
    // the first Coin.
    const Kind kinds[] = {
        {&object.AddComponent<Image>(), "Image"},       {&object.AddComponent<Text>(), "Text"},
        {&object.AddComponent<Coin>(), "Coin"},         {&object.AddComponent<LoudCoin>(), "LoudCoin"},
        {&object.AddComponent<Receiver>(), "Receiver"}, {&object.AddComponent<Pickup>(), "Pickup"}};
    for (const Kind& kind : kinds) {
        // Six components, ten asked types and two rounds make 120 comparisons, mismatches
        // included, such as a Pickup asked for as a Coin.
        ExpectSameAsCast<Graphic>(kind.component, kind.name, "Graphic");
        ExpectSameAsCast<Image>(kind.component, kind.name, "Image");
        ExpectSameAsCast<Text>(kind.component, kind.name, "Text");
        ExpectSameAsCast<TextStyle>(kind.component, kind.name, "TextStyle");
        ExpectSameAsCast<Behaviour>(kind.component, kind.name, "Behaviour");
        ExpectSameAsCast<Pickup>(kind.component, kind.name, "Pickup");
        ExpectSameAsCast<Coin>(kind.component, kind.name, "Coin");
        ExpectSameAsCast<LoudCoin>(kind.component, kind.name, "LoudCoin");
        ExpectSameAsCast<Shout>(kind.component, kind.name, "Shout");
        ExpectSameAsCast<MessageReceiver>(kind.component, kind.name, "MessageReceiver");
    }
    // The interface placed before the component base is reached at its own address.
    Shout* shout = object.GetComponent<Shout>();
    // Stops the test here on null, since the next line reads through the pointer.
    ASSERT_NE(shout, nullptr);
    EXPECT_EQ(shout->volume, 3);
    // Going down to Image and then up to Graphic lets the compiler work out the expected address,
    // independently of the lookup being tested. The Text is a Graphic too, but was added later.
    EXPECT_EQ(object.GetComponent<Graphic>(), static_cast<Graphic*>(static_cast<Image*>(kinds[0].component)));
    // The LoudCoin at index 3 is also a Coin, so this tells the first match from a later one.
    EXPECT_EQ(object.GetComponent<Coin>(), static_cast<Coin*>(kinds[2].component)) << "the first one added";
}

TEST(ComponentKinds, ComponentsInChildrenAreFoundByTheirBaseDepthFirstAndInactiveOnesOnlyWhenAsked) {
    EngineHarness h;
    GameObject& root = h.engine->CreateObject("root");
    GameObject& child = h.engine->CreateObject("child", &root.transform);
    GameObject& off = h.engine->CreateObject("off", &root.transform);
    Image& rootImage = root.AddComponent<Image>();
    // Text goes on before Image, so the expected lists also pin the order within one object.
    Text& childText = child.AddComponent<Text>();
    Image& childImage = child.AddComponent<Image>();
    Image& offImage = off.AddComponent<Image>();
    off.SetActive(false);

    std::vector<Graphic*> found;
    root.GetComponentsInChildren(found);
    EXPECT_EQ(found, (std::vector<Graphic*>{&rootImage, &childText, &childImage}));
    // Emptied so that the second check does not depend on what the first call left behind.
    found.clear();
    root.GetComponentsInChildren(found, true);
    EXPECT_EQ(found, (std::vector<Graphic*>{&rootImage, &childText, &childImage, &offImage}));
    EXPECT_EQ(child.GetComponentInChildren<Graphic>(), &childText);
    EXPECT_EQ(root.GetComponentInChildren<Text>(), &childText);
    // The starting object gets no exception: its own inactivity hides its components too.
    EXPECT_EQ(off.GetComponentInChildren<Image>(), nullptr) << "inactive, not asked for";
    EXPECT_EQ(off.GetComponentInChildren<Image>(true), &offImage);
}

TEST(HookLists, UpdatesFollowRegistrationOrderWhileBehavioursSwitchOnAndOffDuringThePass) {
    Log log;
    EngineHarness h;
    std::vector<GameObject*> objects;
    std::vector<Step*> steps;
    for (const char* name : {"a", "b", "c", "d"}) {
        objects.push_back(&h.engine->CreateObject(name));
        steps.push_back(&objects.back()->AddComponent<Step>(&log, name));
    }
    // One plain frame gets all four behaviours started and updating before anything is switched.
    h.Step();
    objects[2]->SetActive(false);
    log.clear();
    // a switches c on (later: it runs this pass) and b off (later: it does not); d switches a off
    // and on again (earlier: it does not run twice).
    steps[0]->action = [&] {
        objects[2]->SetActive(true);
        objects[1]->SetActive(false);
    };
    steps[3]->action = [&] {
        objects[0]->SetActive(false);
        objects[0]->SetActive(true);
    };
    h.Step();
    EXPECT_EQ(log, (Log{"a", "c", "d"}));
    log.clear();
    // Left in place, a's action would switch b off again during the next pass and b would be
    // missing from the log.
    steps[0]->action = nullptr;
    steps[3]->action = nullptr;
    objects[1]->SetActive(true);
    h.Step();
    EXPECT_EQ(log, (Log{"a", "b", "c", "d"})) << "b back in its own place, not at the end";
}

TEST(HookLists, AnUpdateThatBuildsEnoughBehavioursToMoveTheListsLeavesThePassWhole) {
    // New behaviours write to a log of their own, so the order of the original two can be checked
    // separately.
    Log log, built;
    EngineHarness h;
    Step& first = h.engine->CreateObject("a").AddComponent<Step>(&log, "a");
    h.engine->CreateObject("b").AddComponent<Step>(&log, "b");
    h.Step();
    log.clear();
    // Every hook list makes room for every behaviour there is, so this many moves them mid-pass.
    constexpr int BUILT = 64;
    bool isBuilt = false;
    first.action = [&] {
        // The action runs again in the second frame; the flag keeps it from building another 64.
        if (isBuilt) return;
        isBuilt = true;
        for (int i = 0; i < BUILT; ++i)
            h.engine->CreateObject("built").AddComponent<Step>(&built, "built");
    };
    h.Step();
    // b comes after the action that grew the lists, so its entry shows that the pass carried on
    // correctly.
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_TRUE(built.empty()) << "made during the pass, they start next frame";
    h.Step();
    EXPECT_EQ(built.size(), static_cast<std::size_t>(BUILT));
}

TEST(HookLists, HooksOverriddenInABaseOrPrivatelyStillRunAndDisabledOnesDoNot) {
    EngineHarness h;
    QuietTicker& quiet = h.engine->CreateObject("quiet").AddComponent<QuietTicker>();
    Hidden& hidden = h.engine->CreateObject("hidden").AddComponent<Hidden>();
    h.Step(3, 0.02f);
    EXPECT_EQ(quiet.ticks, 3);
    EXPECT_EQ(hidden.starts, 1);
    EXPECT_EQ(hidden.ticks, 3);
    // Three frames with one fixed step apiece, less the one before Start, leave 2.
    EXPECT_EQ(hidden.fixedTicks, 2) << "the first frame's fixed step comes before its start";
    quiet.SetEnabled(false);
    h.Step(2, 0.02f);
    EXPECT_EQ(quiet.ticks, 3);
    quiet.SetEnabled(true);
    h.Step(1, 0.02f);
    EXPECT_EQ(quiet.ticks, 4);
}

TEST(HookLists, ABehaviourSwitchedOnBeforeItsFirstFrameStartsOnceThenUpdates) {
    Log log;
    EngineHarness h;
    GameObject& later = h.engine->CreateObject("later");
    later.SetActive(false);
    Hidden& hidden = later.AddComponent<Hidden>();
    GameObject& first = h.engine->CreateObject("first");
    // This runs in the update part of the frame, and again in later frames, where the object is
    // already active and must not start a second time.
    first.AddComponent<Step>(&log, "first").action = [&] { later.SetActive(true); };
    h.Step(1, 0.02f);
    EXPECT_EQ(hidden.starts, 0) << "switched on after this frame's starts";
    EXPECT_EQ(hidden.ticks, 0);
    // Switching off and on while the start is still pending must not queue a second one, so starts
    // ends at 1 after two more frames.
    later.SetActive(false);
    later.SetActive(true);
    h.Step(2, 0.02f);
    EXPECT_EQ(hidden.starts, 1);
    EXPECT_EQ(hidden.ticks, 2);
}
