/*
 * Counts each named event in the run's statistics and the engine's counters, then passes it to the
 * analytics service if there is one.
 */
#include "game/services/AnalyticsService.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/Application.h"
#include "engine/services/Services.h"

void AnalyticsService::ReprotToUA(std::string_view eventName) {
    if (!World::HasCurrent()) return;
    OutsideServices& services = World::Current().Get<OutsideServices>();
    auto& counts = services.stats.analytics;
    auto found = counts.find(eventName);
    // The first event of a name adds an entry of 0, which the increment below turns into 1.
    if (found == counts.end()) found = counts.emplace(std::string(eventName), 0).first;
    found->second++;
    // The engine's counters carry the events too, beside the run's other figures.
    CountEvent(eventName);
    if (services.analytics) services.analytics->RecordEvent(eventName);
}

void AnalyticsService::Report(std::string_view sceneName) {
    (void)sceneName;
}
