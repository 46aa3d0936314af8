/*
 * Counts frame times in logarithmic bins and reads percentiles back by walking the counts upwards,
 * so Add costs the same however many samples came before.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace {
const double LOG_RATIO = std::log(FrameStats::BIN_RATIO);
} // namespace

int FrameStats::BinOf(double micros) {
    // Written as a negated test so that NaN lands in bin 0 too.
    if (!(micros > SMALLEST_MICROS)) return 0;
    const double bin = std::floor(std::log(micros / SMALLEST_MICROS) / LOG_RATIO);
    // Capped before the cast, since converting an infinite double to int is undefined.
    return static_cast<int>(std::min(bin, static_cast<double>(BIN_COUNT - 1)));
}

double FrameStats::Middle(int bin) {
    return SMALLEST_MICROS * std::exp((bin + 0.5) * LOG_RATIO);
}

void FrameStats::Add(double micros) {
    bins[static_cast<std::size_t>(BinOf(micros))] += 1;
    count += 1;
    max = count == 1 ? micros : std::max(max, micros);
}

// Nearest rank: the bin of the smallest sample with at least this share of the samples at or below it.
double FrameStats::Rank(double share) const {
    // Ten samples and a share of 0.5 give rank 5.
    const auto rank = static_cast<std::uint64_t>(std::max(1.0, std::ceil(share * static_cast<double>(count))));
    std::uint64_t seen = 0;
    for (int bin = 0; bin < BIN_COUNT; ++bin) {
        seen += bins[static_cast<std::size_t>(bin)];
        if (seen >= rank) return std::min(Middle(bin), max);
    }
    return max;
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary summary;
    if (count == 0) return summary;
    summary.median = Rank(0.5);
    summary.p99 = Rank(0.99);
    summary.max = max;
    return summary;
}
