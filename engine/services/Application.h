#pragma once
// What the running application offers the game: quitting, the target frame rate, opening web
// addresses, named event counters and the local clock. The engine owns one AppServices and makes
// it current; the shell reads and fills it in.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Function.h"
#include "engine/base/SpareNodes.h"
#include "engine/services/Counters.h"

class AppServices {
public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // The services of the running engine, or nullptr.
    static AppServices* Current() { return current; }
    // Tells these services from earlier ones made at the same address; never 0.
    std::uint64_t Serial() const { return serial; }

    bool quitRequested = false;
    int targetFrameRate = 60;
    // Opens a web address; the shell fills it in. Without a handler (headless runs, tests) an
    // address is logged and counted as "urlsLogged", and nothing outside the process is launched.
    std::function<void(std::string_view)> openUrl;
    // Counters that the game and the report share (runs, deaths, ...). Entries are never removed:
    // an EventCounter keeps a pointer to its own.
    std::map<std::string, long long, std::less<>> counters;
    // Events first counted in play take these, so counting them allocates nothing.
    SpareNodes<std::map<std::string, long long, std::less<>>> spareCounters;

    // Local date and time; tests may fix it.
    std::chrono::system_clock::time_point Now() const;
    void SetNowForTests(std::chrono::system_clock::time_point now) { fixedNow = now; }

private:
    static inline AppServices* current = nullptr;
    AppServices* previous = nullptr;
    std::uint64_t serial = 0;
    std::chrono::system_clock::time_point fixedNow{};
};

// Quitting, the target frame rate, opening web addresses.
class Application {
public:
    static void Quit();
    static void SetTargetFrameRate(int fps);
    static void OpenURL(std::string_view url);
};
