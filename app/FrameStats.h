#pragma once
// Per-frame timings of a run (microseconds): kept as samples so the report can give the median, the 99th
// percentile and the worst frame. Room for a long run is reserved up front so that recording stays off the heap.

#include <vector>

class FrameStats {
public:
    struct Summary {
        double median = 0;
        double p99 = 0;
        double max = 0;
    };

    // Reserves room for this many samples.
    explicit FrameStats(std::size_t expected = 1 << 16);

    void Add(double micros) { samples.push_back(micros); }
    std::size_t Count() const { return samples.size(); }
    // Median, 99th percentile (nearest rank) and maximum; all zero without samples.
    Summary Summarize() const;

private:
    std::vector<double> samples;
};
