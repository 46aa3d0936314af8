#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

FrameStats::FrameStats(std::size_t expected) {
    samples.reserve(expected);
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary summary;
    if (samples.empty()) return summary;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // Nearest rank: the smallest sample with at least p of the samples at or below it.
    auto rank = [&](double p) { return sorted[std::min(n - 1, static_cast<std::size_t>(std::ceil(p * n)) - 1)]; };
    summary.median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    summary.p99 = rank(0.99);
    summary.max = sorted.back();
    return summary;
}
