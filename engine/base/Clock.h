#pragma once
// std::chrono's clocks, durations and time points without the rest of <chrono>. In C++20,
// <chrono> also brings the calendar, time zones and formatting, and with them <sstream>: some
// 14,000 preprocessed lines more than a header needs to hold a time point. libstdc++ keeps the
// clocks in a header of their own; any other library gets the whole of <chrono>.

#if __has_include(<bits/chrono.h>)
#include <bits/chrono.h>
#else
#include <chrono>
#endif
