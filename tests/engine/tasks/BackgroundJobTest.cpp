// Slow work made once: on a worker where the platform has threads, on the calling thread at the first ask where it
// has none; never twice, and never started by a mere look at whether it is ready.

#include "engine/tasks/Background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {
// Puts the platform's answer back, whatever a test set.
class BackgroundJobTest : public ::testing::Test {
protected:
    void TearDown() override { Background::SetThreadsAvailable(true); }

    // A job that counts its runs and remembers the thread it ran on.
    BackgroundJob<std::shared_ptr<const int>> MakeJob() {
        return BackgroundJob<std::shared_ptr<const int>>([this] {
            ++runs;
            ranOn = std::this_thread::get_id();
            return std::make_shared<const int>(42);
        });
    }

    std::atomic<int> runs = 0;
    std::thread::id ranOn;
};
} // namespace

TEST_F(BackgroundJobTest, WithThreadsTheWorkRunsOnceOnAWorker) {
    auto job = MakeJob();
    EXPECT_EQ(job.Ready(), nullptr);
    EXPECT_EQ(runs, 0) << "looking starts nothing";
    job.Start();
    job.Start();
    const auto result = job.Get();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*result, 42);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(job.Ready(), result);
    EXPECT_EQ(job.TryGet(), result);
    EXPECT_EQ(runs, 1);
}

TEST_F(BackgroundJobTest, WithoutThreadsTheFirstAskDoesTheWorkHere) {
    Background::SetThreadsAvailable(false);
    auto job = MakeJob();
    job.Start();
    EXPECT_EQ(job.Ready(), nullptr);
    EXPECT_EQ(runs, 0) << "without threads Start leaves the work for later";
    const auto result = job.TryGet();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(job.Ready(), result);
    EXPECT_EQ(job.Get(), result);
    EXPECT_EQ(runs, 1);
}

TEST_F(BackgroundJobTest, AJobStartedOnAWorkerIsCollectedFromItWhateverIsSaidLater) {
    auto job = MakeJob();
    job.Start();
    Background::SetThreadsAvailable(false);
    const auto result = job.Get();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(runs, 1);
}
