#include "platform/JsonLinesAnalytics.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {
// One event: the line formatted with the local time and appended to the file with one write(2),
// rotations at 1 MiB included. This is what a button that reports an event adds to its frame.
void AnalyticsRecordEvent(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skelmo-analytics-bench-" + std::to_string(std::random_device{}()));
    {
        JsonLinesAnalytics analytics(folder);
        for (auto _ : state)
            analytics.RecordEvent("COIN_VIDEO_TAKEN");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(AnalyticsRecordEvent);
} // namespace
