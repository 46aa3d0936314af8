#pragma once
// Analytics events. Until an analytics backend is attached, events go to the debug log and the
// engine's counters (so the report shows them); screen views are accepted and send nothing.

#include <string_view>

class AnalyticsService {
public:
    // Sends one custom event by name.
    static void ReprotToUA(std::string_view eventName);
    // The screen-view hook: accepts the name and sends nothing.
    static void Report(std::string_view sceneName);
};
