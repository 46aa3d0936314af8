#pragma once
// Counts heap allocations made through operator new, process-wide. The app library replaces the global operator
// new and delete with versions that bump one relaxed atomic counter and call malloc and free, so the count costs
// about a nanosecond per allocation. The report divides the count taken over frames in play by those frames.

#include <cstdint>

class AllocationCounter {
public:
    // Allocations through any form of operator new since the process started.
    static uint64_t Count();
};
