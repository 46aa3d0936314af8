#pragma once
// Stepped tasks: C++20 coroutines run by the engine once per frame, after the per-frame updates.
//
//     Task UIHome::Hide() {
//         Task slide = Actions::Move(logo, target, 0.2f);
//         co_await slide;               // starts it under the same owner and waits for its end
//         co_await Seconds(0.5f);       // scaled frame time
//         co_await NextFrame();
//     }
//
// A Task is a move-only owner of an unstarted coroutine; Behaviour::StartTask hands it to the
// runner, which runs the first step at once and owns the frame from then on. A task belongs to the
// behaviour that started it and is destroyed (its locals' destructors run) when that behaviour's
// object is deactivated or destroyed.
//
// g++ 12 mishandles some coroutine forms, so tasks here follow three rules: no capturing lambdas
// as coroutines, no coroutine parameters by reference, and no temporaries built inside a co_await
// expression (name them first, as above).

#include <coroutine>
#include <cstddef>
#include <cstdint>

class TaskRunner;

// Coroutine frames come from size-classed free lists, so a warm game allocates none.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size);
    // Frames taken from the heap so far (pool misses and oversize frames).
    static std::size_t HeapAllocations();
    // Frames currently alive (tests check that stopped tasks free theirs).
    static std::size_t LiveFrames();
};

class Task {
public:
    struct promise_type {
        int node = -1;

        static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* block, std::size_t size) { FramePool::Free(block, size); }

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle frame) : handle(frame) {}
    Task(Task&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // True while this object still holds an unstarted coroutine.
    bool IsValid() const { return static_cast<bool>(handle); }
    // Gives the coroutine away (to the runner).
    Handle Release() {
        Handle released = handle;
        handle = {};
        return released;
    }

    // Awaiting a named Task starts it under the awaiting task's owner and resumes on the step at
    // which it ends (at once if it ends in its first step).
    struct Awaiter {
        Task* task;
        bool await_ready() const noexcept { return !task->IsValid(); }
        bool await_suspend(std::coroutine_handle<promise_type> waiter);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{this}; }

private:
    Handle handle;
};

// A started task; reads as not running once it ended or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(int slot, uint32_t slotGeneration) : index(slot), generation(slotGeneration) {}
    bool IsRunning() const;
    // Stops the task now (its frame is destroyed once it is not executing).
    void Stop() const;

    // A task awaiting a handle resumes when that task ends or is stopped.
    struct Awaiter {
        int index;
        uint32_t generation;
        bool await_ready() const noexcept;
        bool await_suspend(std::coroutine_handle<Task::promise_type> waiter);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{index, generation}; }

private:
    int index = -1;
    uint32_t generation = 0;
};

// co_await NextFrame(): resume at the next frame's task step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> waiter) const;
    void await_resume() const noexcept {}
};

// co_await Seconds(t): resume at the first task step by which t seconds of scaled frame time,
// counted from the next frame on, have passed.
struct Seconds {
    float seconds;
    explicit Seconds(float duration) : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> waiter) const;
    void await_resume() const noexcept {}
};

// co_await EndOfFrame(): resume after this frame is rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> waiter) const;
    void await_resume() const noexcept {}
};
