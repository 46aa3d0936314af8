#pragma once
// Named event counters of the running engine, for a file that only counts; the counters
// themselves, the clock and the other application services are in Application.h.

#include <string_view>

// Counts a named event in the running engine's counters (reported by --report); without a
// running engine it does nothing.
void CountEvent(std::string_view name, long long amount = 1);
