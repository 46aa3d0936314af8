#pragma once
// A notification that an outside service raises and the game subscribes to. Handlers run in the
// order they subscribed; a handler added or removed while a raise runs takes effect from the next
// raise. Services outlive scenes, so a subscriber keeps its token and unsubscribes when it goes.

#include <utility>
#include <vector>

#include "engine/base/Function.h"

template <typename... Args> class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; returns the token that removes it (never 0).
    int Subscribe(Handler handler) {
        handlers.push_back({++lastToken, std::move(handler)});
        return lastToken;
    }
    // Removes the handler of this token; 0 or an unknown token does nothing.
    void Unsubscribe(int token) {
        for (Entry& entry : handlers)
            if (entry.token == token) entry.token = 0;
        if (raising == 0) Compact();
    }
    int SubscriberCount() const {
        int count = 0;
        for (const Entry& entry : handlers)
            count += entry.token != 0;
        return count;
    }
    // Calls every handler subscribed when the raise began.
    void Raise(Args... args) {
        raising++;
        const int newest = lastToken;
        // Indexes, not iterators: a handler may subscribe and grow the vector.
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            if (handlers[i].token == 0 || handlers[i].token > newest) continue;
            Handler handler = handlers[i].handler;
            handler(args...);
        }
        if (--raising == 0) Compact();
    }

private:
    struct Entry {
        int token;
        Handler handler;
    };
    void Compact() {
        std::erase_if(handlers, [](const Entry& entry) { return entry.token == 0; });
    }

    std::vector<Entry> handlers;
    int lastToken = 0;
    int raising = 0;
};
