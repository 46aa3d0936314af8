// Frame-time figures in fixed bins: median and 99th percentile by nearest rank to within a bin,
// the worst frame exactly, and times outside the bins' range still counted.

#include <gtest/gtest.h>

#include "app/FrameStats.h"

namespace {
// Within one bin of the exact figure.
void ExpectWithinABin(double figure, double exact) {
    EXPECT_NEAR(figure, exact, exact * (FrameStats::BIN_RATIO - 1)) << "exact " << exact;
}
} // namespace

TEST(FrameStatsTest, SummarizesMedianNinetyNinthPercentileAndMaximumToWithinABin) {
    FrameStats stats;
    EXPECT_EQ(stats.Summarize().max, 0);
    // 1..200 in a shuffled order: the 100th value is the median, the 198th the p99.
    for (int i = 0; i < 200; ++i)
        stats.Add(static_cast<double>((i * 37) % 200 + 1));
    const FrameStats::Summary summary = stats.Summarize();
    ExpectWithinABin(summary.median, 100);
    ExpectWithinABin(summary.p99, 198);
    EXPECT_DOUBLE_EQ(summary.max, 200);

    FrameStats one;
    one.Add(7);
    ExpectWithinABin(one.Summarize().median, 7);
    EXPECT_LE(one.Summarize().p99, 7) << "a percentile never passes the maximum";
}

TEST(FrameStatsTest, TimesOutsideTheBinsAreCountedAtTheEnds) {
    FrameStats stats;
    for (double micros : {0.0, -1.0, 1e12, 50.0, 50.0})
        stats.Add(micros);
    EXPECT_EQ(stats.Count(), 5u);
    ExpectWithinABin(stats.Summarize().median, 50);
    EXPECT_DOUBLE_EQ(stats.Summarize().max, 1e12);
    EXPECT_EQ(FrameStats::BinOf(1e12), FrameStats::BIN_COUNT - 1);
    EXPECT_EQ(FrameStats::BinOf(-1), 0);
}
