// The replaced operator new counts every allocation, whatever form of new made it, on the thread that made it.

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "app/AllocationCounter.h"

TEST(AllocationCounterTest, EveryFormOfNewIsCounted) {
    const uint64_t before = AllocationCounter::Count();
    auto single = std::make_unique<int>(1);
    auto array = std::make_unique<int[]>(8);
    struct alignas(64) Wide {
        char bytes[64];
    };
    auto wide = std::make_unique<Wide>();
    int* quiet = new (std::nothrow) int(2);
    delete quiet;
    EXPECT_EQ(AllocationCounter::Count() - before, 4u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % 64, 0u);
    // Reserved room is not allocated again.
    std::vector<int> reserved;
    reserved.reserve(16);
    const uint64_t warm = AllocationCounter::Count();
    for (int i = 0; i < 16; ++i)
        reserved.push_back(i);
    EXPECT_EQ(AllocationCounter::Count(), warm);
}

TEST(AllocationCounterTest, AWorkersAllocationsAreItsOwn) {
    uint64_t workerCount = 0;
    std::thread worker([&workerCount] {
        const uint64_t start = AllocationCounter::Count();
        auto block = std::make_unique<std::string>(100, 'x');
        workerCount = AllocationCounter::Count() - start;
    });
    const uint64_t started = AllocationCounter::Count();
    worker.join();
    // Starting a thread allocates its state here; what the worker made is counted there only.
    EXPECT_EQ(AllocationCounter::Count(), started);
    EXPECT_EQ(workerCount, 2u);
}
