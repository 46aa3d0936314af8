#pragma once
// Runs the stepped tasks of the current engine. Tasks live in slots of one array, found by index
// and generation; each task is linked into its owner's list so deactivating an object stops its
// tasks without a search. A task that is executing when it is stopped (it deactivated its own
// object, say) is destroyed as soon as it suspends, never under its own feet.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tasks/Task.h"

// Anything that owns tasks: the runner links its tasks into a list that starts here.
class TaskOwner {
protected:
    ~TaskOwner() = default;

private:
    friend class TaskRunner;
    int firstTask = -1;

public:
    bool OwnsTasks() const { return firstTask != -1; }
};

class TaskRunner {
public:
    TaskRunner();
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // The runner of the engine being stepped.
    static TaskRunner& Current();

    // Takes the task, runs its first step at once and returns its handle.
    TaskHandle Start(Task task, TaskOwner* owner);
    // Marks the start of a frame, so a task started during it waits for the next frame's step.
    void BeginFrame(int64_t frameCount) { frame = frameCount; }
    // Resumes every task whose wait is over; frame is the engine's frame count, delta its frame time.
    void StepFrame(int64_t frame, float delta);
    // Resumes the tasks waiting for the end of this frame.
    void StepEndOfFrame();
    // Stops every task that this owner started.
    void StopOwnedBy(TaskOwner* owner);
    void Stop(int index, uint32_t generation);
    bool IsRunning(int index, uint32_t generation) const;
    // Tasks alive now.
    int RunningCount() const { return running; }

    // Used by the awaitables of Task.h.
    void WaitFrame(int node);
    void WaitSeconds(int node, float seconds);
    void WaitEndOfFrame(int node);
    bool WaitChild(int node, Task::Handle child);
    bool WaitTask(int node, int target, uint32_t targetGeneration);

private:
    enum class Wait { None, Frame, Seconds, EndOfFrame, Task };
    struct Node {
        Task::Handle handle;
        uint32_t generation = 1;
        bool inUse = false;
        bool killRequested = false;
        int executing = 0;
        TaskOwner* owner = nullptr;
        int prevOwned = -1, nextOwned = -1;
        int parent = -1;
        Wait wait = Wait::None;
        int64_t waitFrame = 0;
        uint64_t waitEpoch = 0;
        float remaining = 0;
        int awaited = -1;
        int firstWaiter = -1, nextWaiter = -1;
    };

    int Allocate(Task::Handle handle, TaskOwner* owner);
    void Resume(int index);
    void Finish(int index);
    void Kill(int index);
    void DestroyFrame(int index);
    void LinkOwner(int index, TaskOwner* owner);
    void UnlinkOwner(int index);
    void UnlinkWaiter(int index);

    static constexpr std::size_t BITS_PER_WORD = 64;
    static std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << (index % BITS_PER_WORD); }
    // The first node in use at or after from, or count if none is before count.
    std::size_t NextInUse(std::size_t from, std::size_t count) const;

    std::vector<Node> nodes;
    // One bit a node, set while it is in use: the frame passes visit those nodes alone, in index order.
    std::vector<std::uint64_t> inUseBits;
    std::vector<int> freeNodes;
    int64_t frame = 0;
    // Waits for the end of the frame begun since the last end-of-frame pass (one stopped meanwhile still
    // counts): the pass is skipped while it is 0.
    int endOfFrameWaits = 0;
    uint64_t epoch = 1;
    int running = 0;
    TaskRunner* previous = nullptr;
};
