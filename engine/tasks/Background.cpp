/*
 * Keeps one atomic, process-wide flag that BackgroundJob reads to choose worker or caller.
 */
#include "engine/tasks/Background.h"

#include <atomic>

namespace {
std::atomic<bool> threadsAvailable = true;
} // namespace

void Background::SetThreadsAvailable(bool available) {
    threadsAvailable = available;
}

bool Background::HasThreads() {
    return threadsAvailable;
}
