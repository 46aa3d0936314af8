#include "game/flow/RunLog.h"

namespace {
// Enough for hours of play without growing; a run is seconds long at the least.
constexpr std::size_t RESERVED_RUNS = 256;
} // namespace

void RunLog::BeginRun() {
    if (runs.capacity() < RESERVED_RUNS) runs.reserve(RESERVED_RUNS);
    runs.emplace_back();
    isRunGoing = true;
}

void RunLog::EndRun(RunRecord::Death cause) {
    if (!isRunGoing || runs.empty()) return;
    runs.back().death = cause;
    isRunGoing = false;
}

RunRecord* RunLog::Playing() {
    return isRunGoing && !runs.empty() ? &runs.back() : nullptr;
}

RunRecord* RunLog::Latest() {
    return runs.empty() ? nullptr : &runs.back();
}

void RunLog::Clear() {
    runs.clear();
    isRunGoing = false;
}
