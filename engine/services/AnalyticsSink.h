#pragma once
// The analytics service: records custom events by name. Recording returns at once; nothing in the
// game waits for or reads its outcome.

#include <string_view>

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void RecordEvent(std::string_view name) = 0;
};
