// Frame-time figures: median, 99th percentile by nearest rank, and the worst frame.

#include <gtest/gtest.h>

#include "app/FrameStats.h"

TEST(FrameStatsTest, SummarizesMedianNinetyNinthPercentileAndMaximum) {
    FrameStats stats;
    EXPECT_EQ(stats.Summarize().max, 0);
    // 1..200 in a shuffled order: median 100.5, p99 the 198th value.
    for (int i = 0; i < 200; ++i)
        stats.Add(static_cast<double>((i * 37) % 200 + 1));
    const FrameStats::Summary summary = stats.Summarize();
    EXPECT_DOUBLE_EQ(summary.median, 100.5);
    EXPECT_DOUBLE_EQ(summary.p99, 198);
    EXPECT_DOUBLE_EQ(summary.max, 200);
    FrameStats one;
    one.Add(7);
    EXPECT_DOUBLE_EQ(one.Summarize().median, 7);
    EXPECT_DOUBLE_EQ(one.Summarize().p99, 7);
}
