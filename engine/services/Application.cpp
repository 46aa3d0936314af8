#include "engine/services/Application.h"

#include <cassert>

#include "engine/base/Debug.h"

AppServices::AppServices() : previous(current) {
    current = this;
}

AppServices::~AppServices() {
    current = previous;
}

std::chrono::system_clock::time_point AppServices::Now() const {
    return fixedNow == std::chrono::system_clock::time_point{} ? std::chrono::system_clock::now() : fixedNow;
}

namespace {
AppServices& Running() {
    assert(AppServices::Current() && "no engine is running");
    return *AppServices::Current();
}
} // namespace

void Application::Quit() {
    Running().quitRequested = true;
}

void Application::SetTargetFrameRate(int fps) {
    Running().targetFrameRate = fps;
}

void Application::OpenURL(std::string_view url) {
    AppServices& services = Running();
    if (services.openUrl) {
        services.openUrl(url);
        return;
    }
    Debug::Log("Application: open " + std::string(url) + " (not launched here)");
    CountEvent("urlsLogged");
}

void CountEvent(std::string_view name, long long amount) {
    if (AppServices* services = AppServices::Current()) {
        auto& counters = services->counters;
        auto found = counters.find(name);
        if (found == counters.end()) found = counters.emplace(std::string(name), 0).first;
        found->second += amount;
    }
}
