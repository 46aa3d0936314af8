// Messages by name: delivered between frames in the order sent, to every receiver on the named
// object; an unknown object or method logs one line and is dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MessageDispatch.h"
#include "engine/tasks/Time.h"
#include "tests/support/EngineHarness.h"

namespace {
using Log = std::vector<std::string>;

// Knows the method "Hear"; notes each message and each update with the frame it came in.
class Listener : public Behaviour, public MessageReceiver {
public:
    Listener(Log* sink, std::string label) : log(sink), name(std::move(label)) {}
    void Update() override { log->push_back(name + ".Update@" + std::to_string(Time::frameCount)); }
    bool OnMessage(std::string_view method, std::string_view text) override {
        if (method != "Hear") return false;
        log->push_back(name + ".Hear(" + std::string(text) + ")@" + std::to_string(Time::frameCount));
        if (text == "echo") NativeMessages::Send("bridge", "Hear", "again");
        return true;
    }

private:
    Log* log;
    std::string name;
};

// Sends from inside a frame, as a plug-in thread's answer would be queued.
class Sender : public Behaviour {
public:
    void Update() override {
        if (Time::frameCount == 2) NativeMessages::Send("bridge", "Hear", "from frame 2");
    }
};

class MessageDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { Debug::SetSink({}); }

    Log log;
    Log lines;
    EngineHarness h;
};
} // namespace

TEST_F(MessageDispatchTest, AMessageSentDuringAFrameArrivesBeforeTheNextFramesWork) {
    GameObject& bridge = h.engine->CreateObject("bridge");
    bridge.AddComponent<Listener>(&log, "a");
    bridge.AddComponent<Listener>(&log, "b");
    h.engine->CreateObject("sender").AddComponent<Sender>();
    h.Step(3);
    EXPECT_EQ(log, (Log{"a.Update@1", "b.Update@1", "a.Update@2", "b.Update@2", "a.Hear(from frame 2)@3",
                        "b.Hear(from frame 2)@3", "a.Update@3", "b.Update@3"}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(MessageDispatchTest, MessagesKeepTheirOrderAndOnesSentWhileDeliveringWaitAFrame) {
    h.engine->CreateObject("bridge").AddComponent<Listener>(&log, "a");
    h.Step();
    log.clear();
    NativeMessages::Send("bridge", "Hear", "first");
    NativeMessages::Post([this] { log.push_back("posted@" + std::to_string(Time::frameCount)); });
    NativeMessages::Send("bridge", "Hear", "echo");
    h.Step();
    EXPECT_EQ(log, (Log{"a.Hear(first)@2", "posted@2", "a.Hear(echo)@2", "a.Update@2"}));
    log.clear();
    h.Step();
    EXPECT_EQ(log, (Log{"a.Hear(again)@3", "a.Update@3"}));
}

TEST_F(MessageDispatchTest, AnUnknownObjectOrMethodLogsOneLineAndIsDropped) {
    GameObject& bridge = h.engine->CreateObject("bridge");
    bridge.AddComponent<Listener>(&log, "a");
    h.Step();
    log.clear();
    struct Case {
        const char* object;
        const char* method;
        const char* logged;
    };
    for (const Case& tried :
         {Case{"nobody", "Hear", "no object named nobody"}, Case{"bridge", "Shout", "bridge has no method Shout"}}) {
        SCOPED_TRACE(tried.logged);
        lines.clear();
        NativeMessages::Send(tried.object, tried.method, "text");
        h.Step(2);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(tried.logged), std::string::npos) << lines[0];
    }
    // An inactive object is not found, as by name lookups elsewhere.
    bridge.SetActive(false);
    lines.clear();
    NativeMessages::Send("bridge", "Hear", "text");
    h.Step();
    EXPECT_EQ(lines.size(), 1u);
    for (const std::string& entry : log)
        EXPECT_EQ(entry.find("Hear"), std::string::npos) << entry;
}
