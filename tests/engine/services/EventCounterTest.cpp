#include <gtest/gtest.h>

#include <optional>

#include "engine/services/Application.h"
#include "tests/support/EngineHarness.h"

namespace {
EventCounter shots{"shots"};

long long Count(const Engine& engine, const char* name) {
    const auto found = engine.counters.find(name);
    return found == engine.counters.end() ? 0 : found->second;
}
} // namespace

TEST(EventCounter, CountsInTheRunningEngineOnlyAndFindsItsEntryAgainInANewOne) {
    std::optional<EngineHarness> first(std::in_place);
    shots.Count();
    CountEvent("shots", 2);
    shots.Count(3);
    EXPECT_EQ(Count(*first->engine, "shots"), 6) << "the kept entry is the one CountEvent counts";
    first.reset();
    shots.Count(); // no engine: nothing happens

    // A new engine may be made where the old one was; its entry is looked up anew.
    EngineHarness second;
    shots.Count();
    EXPECT_EQ(Count(*second.engine, "shots"), 1);
}
