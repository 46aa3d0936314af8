#pragma once
// A class-wide multicast notification: handlers are called in the order they subscribed. It
// outlives scenes, so a behaviour that subscribes keeps the token and unsubscribes when its object
// is destroyed. Raising while a handler subscribes or unsubscribes is safe: changes made during a
// raise take effect for the next one.

#include <list>
#include <utility>

#include "engine/base/Function.h"

template <typename... Args> class Notification {
public:
    using Handler = std::function<void(Args...)>;

    Notification() = default;
    // Starts with one handler already subscribed.
    explicit Notification(Handler initial) { Subscribe(std::move(initial)); }

    // Adds a handler; returns the token that removes it.
    int Subscribe(Handler handler) {
        handlers.push_back({++lastToken, std::move(handler)});
        return lastToken;
    }
    // Removes the handler of this token; an unknown token does nothing.
    void Unsubscribe(int token) {
        for (auto& entry : handlers)
            if (entry.token == token) entry.token = 0;
        if (raising == 0) Compact();
    }
    bool HasSubscribers() const {
        for (const auto& entry : handlers)
            if (entry.token != 0) return true;
        return false;
    }
    // Calls every handler subscribed when the raise began.
    void Raise(Args... args) {
        raising++;
        // List nodes stay put while handlers subscribe; removed ones are skipped and dropped after.
        const int newest = lastToken;
        for (auto& entry : handlers)
            if (entry.token != 0 && entry.token <= newest) entry.handler(args...);
        if (--raising == 0) Compact();
    }
    // Drops every handler (a fresh process).
    void Clear() { handlers.clear(); }

private:
    struct Entry {
        int token;
        Handler handler;
    };
    void Compact() {
        handlers.remove_if([](const Entry& entry) { return entry.token == 0; });
    }

    std::list<Entry> handlers;
    int lastToken = 0;
    int raising = 0;
};
