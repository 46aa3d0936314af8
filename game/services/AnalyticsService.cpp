#include "game/services/AnalyticsService.h"

#include <string>

#include "engine/base/Debug.h"
#include "engine/services/Application.h"

void AnalyticsService::ReprotToUA(std::string_view eventName) {
    Debug::Log("Analytics: " + std::string(eventName));
    CountEvent(eventName);
}

void AnalyticsService::Report(std::string_view sceneName) {
    (void)sceneName;
}
