/*
 * Holds named messages and posted work in one queue and runs them in arrival order when Deliver is
 * called. A message goes to each MessageReceiver on the object found by name; work is simply
 * called. NativeMessages passes both kinds on to the current engine's queue.
 */
#include "engine/MessageDispatch.h"

#include "engine/Debug.h"
#include "engine/Engine.h"

void MessageDispatch::Send(std::string_view objectName, std::string_view method, std::string_view text) {
    // The views are copied into strings, as the caller's text may be gone by delivery; the null
    // work marks a message.
    queue.push_back({std::string(objectName), std::string(method), std::string(text), nullptr});
}

void MessageDispatch::Post(std::function<void()> work) {
    queue.push_back({{}, {}, {}, std::move(work)});
}

void MessageDispatch::Deliver(Engine& engine) {
    // Swapped out first: a receiver that sends again is answered next frame, never in a loop here.
    delivering.swap(queue);
    for (const Item& item : delivering) {
        if (item.work)
            item.work();
        else
            DeliverMessage(engine, item);
    }
    delivering.clear();
}

void MessageDispatch::DeliverMessage(Engine& engine, const Item& item) {
    GameObject* target = engine.Find(item.objectName);
    if (!target) {
        Debug::Log("Messages: no object named " + item.objectName + "; " + item.method + " dropped");
        return;
    }
    bool isKnown = false;
    // The list may grow while a receiver runs; indices stay valid.
    const auto& components = target->Components();
    // OnMessage stands left of ||, so later receivers still get a message that an earlier one
    // knew.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* receiver = dynamic_cast<MessageReceiver*>(components[i].get()))
            isKnown = receiver->OnMessage(item.method, item.text) || isKnown;
    if (!isKnown) Debug::Log("Messages: " + item.objectName + " has no method " + item.method + "; dropped");
}

void NativeMessages::Send(std::string_view objectName, std::string_view method, std::string_view text) {
    Engine::Current().Dispatch().Send(objectName, method, text);
}

void NativeMessages::Post(std::function<void()> work) {
    Engine::Current().Dispatch().Post(std::move(work));
}
