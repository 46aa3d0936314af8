#include "game/services/AnalyticsService.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Engine.h"

void AnalyticsService::ReprotToUA(std::string_view eventName) {
    Debug::Log("Analytics: " + std::string(eventName));
    CountEvent(eventName);
}

void AnalyticsService::Report(std::string_view sceneName) {
    (void)sceneName;
}
