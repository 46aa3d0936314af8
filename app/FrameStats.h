#pragma once
// Per-frame timings of a run (microseconds) in bounded memory, however long the run: a fixed table of
// logarithmic bins, each 1 % wide, plus the exact maximum. The report's median and 99th percentile are
// exact to within their bin; nothing is allocated after construction.

#include <array>
#include <cstdint>

class FrameStats {
public:
    struct Summary {
        double median = 0;
        double p99 = 0;
        double max = 0;
    };

    // Times below the first bin's edge count in bin 0; above the last edge, in the last bin.
    static constexpr double SMALLEST_MICROS = 0.01;
    static constexpr double BIN_RATIO = 1.01;
    static constexpr int BIN_COUNT = 2400;

    void Add(double micros);
    std::uint64_t Count() const { return count; }
    // Median, 99th percentile (nearest rank) and maximum; all zero without samples. A percentile is the
    // middle of its bin, capped at the maximum.
    Summary Summarize() const;

    // The bin a time falls in, and the middle of a bin (tests check the bounds with them).
    static int BinOf(double micros);
    static double Middle(int bin);

private:
    double Rank(double share) const;

    std::array<std::uint32_t, BIN_COUNT> bins{};
    std::uint64_t count = 0;
    double max = 0;
};
