#include "engine/services/Application.h"

#include <cassert>

#include "engine/base/Debug.h"

namespace {
// Kinds of events the game counts, with room to spare; names longer than this are added the ordinary way.
constexpr std::size_t SPARE_COUNTERS = 48;
constexpr std::size_t COUNTER_NAME_ROOM = 40;
} // namespace

AppServices::AppServices() : previous(current) {
    static std::uint64_t made = 0;
    serial = ++made;
    current = this;
    spareCounters.Reserve(SPARE_COUNTERS, COUNTER_NAME_ROOM);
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

namespace {
long long* CounterEntry(AppServices& services, std::string_view name) {
    auto [found, isNew] = services.spareCounters.FindOrAdd(services.counters, name);
    if (isNew) found->second = 0;
    return &found->second;
}
} // namespace

void CountEvent(std::string_view name, long long amount) {
    if (AppServices* services = AppServices::Current()) *CounterEntry(*services, name) += amount;
}

void EventCounter::Count(long long amount) {
    AppServices* running = AppServices::Current();
    if (!running) return;
    // A map's entries stay where they are as others are added, so the pointer holds for the engine's life.
    if (services != running->Serial()) {
        value = CounterEntry(*running, name);
        services = running->Serial();
    }
    *value += amount;
}
