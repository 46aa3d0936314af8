#pragma once
// Collects every line the engine logs while it lives; the default sink comes back when it goes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Debug.h"

struct LogCapture {
    LogCapture() {
        Debug::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Debug::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;
};
