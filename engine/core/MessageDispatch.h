#pragma once
// Messages by name: a method name and a text sent to the object with a given name, the way a phone
// plug-in answers the game from outside it. Everything sent or posted is delivered on the main thread
// between frames (at the start of the next one), in the order it was sent; what arrives while the queue
// is delivered waits for the frame after. An unknown object or method logs one line and is dropped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Function.h"

class World;

// What a component offers the dispatch: it answers the methods it knows.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    // Runs the named method with the text; false when this receiver has no such method.
    virtual bool OnMessage(std::string_view method, std::string_view text) = 0;
};

class MessageDispatch {
public:
    // Queues the method for every receiver on the first active object with this name.
    void Send(std::string_view objectName, std::string_view method, std::string_view text);
    // Queues work to run between frames (outside services answering later).
    void Post(std::function<void()> work);
    // Delivers what was queued before this call.
    void Deliver(World& world);
    bool IsEmpty() const { return queue.empty(); }

private:
    struct Item {
        std::string objectName;
        std::string method;
        std::string text;
        std::function<void()> work;
    };
    static void DeliverMessage(World& world, const Item& item);

    std::vector<Item> queue;
    std::vector<Item> delivering;
};

// The dispatch of the running world.
class NativeMessages {
public:
    static void Send(std::string_view objectName, std::string_view method, std::string_view text);
    static void Post(std::function<void()> work);
};
