#pragma once
// Named event counters of the running engine, for a file that only counts; the counters
// themselves, the clock and the other application services are in Application.h.

#include <cstdint>
#include <string_view>

// Counts a named event in the running engine's counters (reported by --report); without a
// running engine it does nothing.
void CountEvent(std::string_view name, long long amount = 1);

// A counter bumped during play, kept at namespace scope by the code that counts it: its entry is
// looked up by name once per running engine and then counted directly, so counting compares no names.
class EventCounter {
public:
    explicit constexpr EventCounter(std::string_view counterName) : name(counterName) {}

    // As CountEvent(name, amount).
    void Count(long long amount = 1);

private:
    std::string_view name;
    // The engine services (by serial) whose entry value points at.
    std::uint64_t services = 0;
    long long* value = nullptr;
};
