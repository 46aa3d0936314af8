#pragma once
// Completion callbacks: one flag argument; an absent callback is skipped.

#include "engine/base/Function.h"

using Callback = std::function<void(bool)>;

inline void Invoke(const Callback& callback, bool value) {
    if (callback) callback(value);
}
