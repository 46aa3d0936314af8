#pragma once
// Completion callbacks: one flag argument; an absent callback is skipped.

#include <functional>

using Callback = std::function<void(bool)>;

inline void Invoke(const Callback& callback, bool value) {
    if (callback) callback(value);
}
