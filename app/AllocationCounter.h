#pragma once
// Counts heap allocations made through operator new, thread by thread. The app library replaces the global
// operator new and delete with versions that bump the calling thread's counter and call malloc and free, so the
// count costs about a nanosecond per allocation. The report divides the count taken over frames in play by those
// frames; workers' allocations are not the frame's.

#include <cstdint>

class AllocationCounter {
public:
    // Allocations by the calling thread through any form of operator new since the thread started.
    static uint64_t Count();
};
