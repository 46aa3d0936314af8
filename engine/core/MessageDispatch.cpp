/*
 * Send and Post append to one vector; Deliver swaps it with a second and walks that one, so new
 * arrivals never disturb the walk. An item that holds work is simply run. Any other is a message,
 * whose target is looked up by name at delivery, not when it was sent.
 */
#include "engine/core/MessageDispatch.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void MessageDispatch::Send(std::string_view objectName, std::string_view method, std::string_view text) {
    // Copied into strings, as the viewed text may be gone by the time the item is delivered.
    queue.push_back({std::string(objectName), std::string(method), std::string(text), nullptr});
}

void MessageDispatch::Post(std::function<void()> work) {
    queue.push_back({{}, {}, {}, std::move(work)});
}

void MessageDispatch::Deliver(World& world) {
    // Swapped out first: a receiver that sends again is answered next frame, never in a loop here.
    delivering.swap(queue);
    for (const Item& item : delivering) {
        if (item.work)
            item.work();
        else
            DeliverMessage(world, item);
    }
    // The next swap makes this vector the queue: items left in it would be delivered again.
    delivering.clear();
}

void MessageDispatch::DeliverMessage(World& world, const Item& item) {
    GameObject* target = world.Find(item.objectName);
    if (!target) {
        Debug::Log("Messages: no object named " + item.objectName + "; " + item.method + " dropped");
        return;
    }
    bool isKnown = false;
    // The list may grow while a receiver runs; indices stay valid.
    const auto& components = target->Components();
    // OnMessage stands left of the ||, so a receiver that knows the method does not keep later
    // ones from being called.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* receiver = ComponentCast<MessageReceiver>(components[i]))
            isKnown = receiver->OnMessage(item.method, item.text) || isKnown;
    if (!isKnown) Debug::Log("Messages: " + item.objectName + " has no method " + item.method + "; dropped");
}

void NativeMessages::Send(std::string_view objectName, std::string_view method, std::string_view text) {
    World::Current().Get<MessageDispatch>().Send(objectName, method, text);
}

void NativeMessages::Post(std::function<void()> work) {
    World::Current().Get<MessageDispatch>().Post(std::move(work));
}
