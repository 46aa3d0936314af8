#pragma once
// Slow work whose result is wanted later, such as the music. Where the platform has threads the work runs on a worker
// from Start; where it has none (the browser build without threads) it runs on the calling thread at the first TryGet
// or Get, so a caller that polls once a frame keeps its first frame free of the work either way. The platform layer
// says which at start-up; the code that makes the work never needs to know where it runs.

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <utility>

namespace Background {
// Called by the platform layer before any job starts; threads are assumed until it says otherwise. This describes
// the process, not a game's state, so no reset of process-wide state puts it back.
void SetThreadsAvailable(bool available);
bool HasThreads();
} // namespace Background

// One piece of work and its result, made at most once. T is empty (default-constructed) until the result exists, as
// a null pointer is. Used from one thread, the main one; only the work itself may run on a worker.
template <typename T> class BackgroundJob {
public:
    explicit BackgroundJob(std::function<T()> job) : work(std::move(job)) {}
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Starts the work on a worker where there are threads; does nothing once started, or without threads.
    void Start() {
        if (pending.valid() || result || !Background::HasThreads()) return;
        pending = std::async(std::launch::async, work).share();
    }
    // The result if it is done, else an empty T; never starts or does any work.
    T Ready() const {
        if (result) return *result;
        if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return pending.get();
        return T{};
    }
    // The result if it is done, else an empty T; starts the work, or without threads does it here and returns it.
    T TryGet() {
        if (!pending.valid() && !Background::HasThreads()) return Get();
        Start();
        return Ready();
    }
    // The result, waiting for the worker or, without threads, doing the work here.
    T Get() {
        if (result) return *result;
        if (!pending.valid() && !Background::HasThreads()) {
            result = work();
            return *result;
        }
        Start();
        return pending.get();
    }

private:
    std::function<T()> work;
    // At exit the last copy's destructor waits for a worker still running.
    std::shared_future<T> pending;
    std::optional<T> result;
};
