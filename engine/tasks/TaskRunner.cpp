/*
 * Runs stepped coroutines from a growing array of nodes and pools the memory of their frames.
 * Starting a task takes a node, links it to its owner and runs the first step; a co_await that
 * suspends records in the node what it waits for. StepFrame and StepEndOfFrame scan for waits that
 * have come due, while a task that ends wakes its waiters directly. A resume or a frame's
 * destruction can run code that starts or stops tasks, so node references are not used across one,
 * and generations tell a reused slot from its earlier task. Nothing here locks, so it must stay on
 * one thread.
 */
#include "engine/tasks/TaskRunner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <exception>
#include <new>

#include "engine/base/Debug.h"

namespace {
// Tasks alive at once in a busy run are well under this; room for them is made with the runner, not in play.
constexpr std::size_t RESERVED_TASKS = 256;
TaskRunner* currentRunner = nullptr;

// Frame sizes are rounded up to 64 bytes; frames above the largest class come from the heap.
constexpr std::size_t CLASS_BYTES = 64;
// Class 64 already counts as oversize, so the largest pooled frame is 63 * 64 = 4032 bytes.
constexpr std::size_t CLASS_COUNT = 64;

// The link lives in the freed frame's own memory; a pooled block has at least 64 bytes, so it
// fits.
struct FreeBlock {
    FreeBlock* next;
};
struct PoolState {
    std::array<FreeBlock*, CLASS_COUNT> freeLists{};
    std::size_t heapAllocations = 0;
    std::size_t liveFrames = 0;
};
PoolState& Pool() {
    static PoolState pool;
    return pool;
}
// Rounds up: 64 bytes give class 1, 65 give class 2.
std::size_t ClassOf(std::size_t size) {
    return (size + CLASS_BYTES - 1) / CLASS_BYTES;
}
} // namespace

void* FramePool::Allocate(std::size_t size) {
    PoolState& pool = Pool();
    pool.liveFrames++;
    std::size_t sizeClass = ClassOf(size);
    if (sizeClass < CLASS_COUNT && pool.freeLists[sizeClass]) {
        FreeBlock* block = pool.freeLists[sizeClass];
        pool.freeLists[sizeClass] = block->next;
        return block;
    }
    pool.heapAllocations++;
    // The whole class size is taken so the block can later serve any frame of its class: 100 bytes
    // take 128.
    std::size_t bytes = sizeClass < CLASS_COUNT ? sizeClass * CLASS_BYTES : size;
    return ::operator new(bytes);
}

// The size must be the one given to Allocate, since it alone picks the list. Pooled blocks are
// kept for reuse, not returned to the heap.
void FramePool::Free(void* block, std::size_t size) {
    PoolState& pool = Pool();
    pool.liveFrames--;
    std::size_t sizeClass = ClassOf(size);
    if (sizeClass < CLASS_COUNT) {
        auto* freeBlock = static_cast<FreeBlock*>(block);
        freeBlock->next = pool.freeLists[sizeClass];
        pool.freeLists[sizeClass] = freeBlock;
        return;
    }
    ::operator delete(block);
}

std::size_t FramePool::HeapAllocations() {
    return Pool().heapAllocations;
}
std::size_t FramePool::LiveFrames() {
    return Pool().liveFrames;
}

// Ends the process, so no exception leaves handle.resume() and skips the bookkeeping after it in
// Resume.
void Task::promise_type::unhandled_exception() {
    Debug::Log("Task: unhandled exception in a stepped task");
    std::terminate();
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

// Destroys only a coroutine that was never started: Release empties the handle when the runner
// takes over.
Task::~Task() {
    if (handle) handle.destroy();
}

// Release empties the Task, so awaiting it again goes straight on. A false result means the child
// has already ended and the waiter continues without suspending.
bool Task::Awaiter::await_suspend(std::coroutine_handle<promise_type> waiter) {
    return TaskRunner::Current().WaitChild(waiter.promise().node, task->Release());
}

bool TaskHandle::IsRunning() const {
    return currentRunner && currentRunner->IsRunning(index, generation);
}

void TaskHandle::Stop() const {
    if (currentRunner) currentRunner->Stop(index, generation);
}

bool TaskHandle::Awaiter::await_ready() const noexcept {
    return !currentRunner || !currentRunner->IsRunning(index, generation);
}

bool TaskHandle::Awaiter::await_suspend(std::coroutine_handle<Task::promise_type> waiter) {
    return TaskRunner::Current().WaitTask(waiter.promise().node, index, generation);
}

void NextFrame::await_suspend(std::coroutine_handle<Task::promise_type> waiter) const {
    TaskRunner::Current().WaitFrame(waiter.promise().node);
}

void Seconds::await_suspend(std::coroutine_handle<Task::promise_type> waiter) const {
    TaskRunner::Current().WaitSeconds(waiter.promise().node, seconds);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Task::promise_type> waiter) const {
    TaskRunner::Current().WaitEndOfFrame(waiter.promise().node);
}

TaskRunner::TaskRunner() : previous(currentRunner) {
    currentRunner = this;
    nodes.reserve(RESERVED_TASKS);
    freeNodes.reserve(RESERVED_TASKS);
    inUseBits.reserve(RESERVED_TASKS / BITS_PER_WORD);
}

TaskRunner::~TaskRunner() {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Owners are gone by now (the engine stops their tasks first): only the frames remain.
        if (nodes[i].inUse) DestroyFrame(static_cast<int>(i));
    }
    if (currentRunner == this) currentRunner = previous;
}

TaskRunner& TaskRunner::Current() {
    assert(currentRunner && "a task was awaited with no engine running");
    return *currentRunner;
}

// Reuses the slot freed last, else adds one. The node is reset except for its generation, which
// must survive so that handles to earlier tasks in the slot stay stale.
int TaskRunner::Allocate(Task::Handle handle, TaskOwner* owner) {
    int index;
    if (!freeNodes.empty()) {
        index = freeNodes.back();
        freeNodes.pop_back();
    } else {
        index = static_cast<int>(nodes.size());
        nodes.emplace_back();
        // Every node can be free at once: the free list grows with the nodes, never when a task ends.
        freeNodes.reserve(nodes.capacity());
        if (inUseBits.size() * BITS_PER_WORD < nodes.size()) inUseBits.push_back(0);
    }
    Node& node = nodes[index];
    uint32_t generation = node.generation;
    node = Node{};
    node.generation = generation;
    node.handle = handle;
    node.inUse = true;
    inUseBits[static_cast<std::size_t>(index) / BITS_PER_WORD] |= Bit(static_cast<std::size_t>(index));
    // The awaiters find their node through the promise, so this must be set before the first step.
    handle.promise().node = index;
    running++;
    LinkOwner(index, owner);
    return index;
}

TaskHandle TaskRunner::Start(Task task, TaskOwner* owner) {
    if (!task.IsValid()) return {};
    int index = Allocate(task.Release(), owner);
    // Taken before the first step: the task may end in it and the slot go to another task, and the
    // handle must then read as not running.
    TaskHandle handle(index, nodes[index].generation);
    Resume(index);
    return handle;
}

// Runs one step, up to the next suspension. While executing is above zero Kill only marks the
// node, since a running frame cannot be destroyed; the frame is then destroyed here after the step
// returns.
void TaskRunner::Resume(int index) {
    Task::Handle handle = nodes[index].handle;
    nodes[index].wait = Wait::None;
    nodes[index].executing++;
    handle.resume();
    // The step may have started tasks and grown the array: index again.
    Node& node = nodes[index];
    node.executing--;
    if (node.executing > 0) return;
    if (node.killRequested) {
        DestroyFrame(index);
    } else if (handle.done()) {
        Finish(index);
    }
}

void TaskRunner::Finish(int index) {
    UnlinkOwner(index);
    // Saved before DestroyFrame, after which a local's destructor may already have started a new
    // task in this slot.
    int firstWaiter = nodes[index].firstWaiter;
    nodes[index].firstWaiter = -1;
    DestroyFrame(index);
    // A waiter resumes on the step at which the task it waits for ends.
    constexpr std::size_t MAX_NOW = 16;
    std::array<std::pair<int, uint32_t>, MAX_NOW> now;
    std::size_t count = 0;
    for (int w = firstWaiter; w != -1;) {
        Node& waiter = nodes[w];
        int next = waiter.nextWaiter;
        waiter.nextWaiter = -1;
        waiter.awaited = -1;
        // With 20 waiters, 16 resume now and 4 become frame waits; their waitFrame of -1 is below
        // any frame count from zero up, so the next StepFrame to reach them resumes them.
        if (count < MAX_NOW) {
            waiter.wait = Wait::None;
            now[count++] = {w, waiter.generation};
        } else {
            waiter.wait = Wait::Frame;
            waiter.waitFrame = -1;
        }
        w = next;
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto [w, generation] = now[i];
        Node& waiter = nodes[w];
        // An earlier waiter's step may have stopped this one or let its slot be reused, so it is
        // checked again just before resuming.
        if (waiter.inUse && waiter.generation == generation && !waiter.killRequested && waiter.wait == Wait::None)
            Resume(w);
    }
}

// Unlinks the task from its owner and from what it awaits, then destroys its frame, or leaves that
// to Resume if it is executing. A task awaited through a TaskHandle is not this one's child and
// keeps running.
void TaskRunner::Kill(int index) {
    Node& node = nodes[index];
    if (!node.inUse || node.killRequested) return;
    node.killRequested = true;
    UnlinkOwner(index);
    // An inline sub-task dies with the task that awaits it.
    if (node.wait == Wait::Task && node.awaited >= 0 && nodes[node.awaited].parent == index) {
        // Remembered because UnlinkWaiter clears awaited. Unlinking comes first so that killing
        // the child does not turn this dying task into a frame wait.
        int child = node.awaited;
        UnlinkWaiter(index);
        Kill(child);
    } else {
        UnlinkWaiter(index);
    }
    // Tasks waiting on this one resume as if it had ended, at their next step.
    Node& self = nodes[index];
    for (int w = self.firstWaiter; w != -1;) {
        Node& waiter = nodes[w];
        int next = waiter.nextWaiter;
        waiter.nextWaiter = -1;
        waiter.awaited = -1;
        waiter.wait = Wait::Frame;
        waiter.waitFrame = -1;
        w = next;
    }
    self.firstWaiter = -1;
    if (self.executing == 0) DestroyFrame(index);
}

// Frees the slot before destroying the frame; the raised generation makes existing handles stale.
// Waiters and the owner's list are not touched, so Finish and Kill unlink the owner beforehand.
void TaskRunner::DestroyFrame(int index) {
    Node& node = nodes[index];
    Task::Handle handle = node.handle;
    node.handle = {};
    node.inUse = false;
    inUseBits[static_cast<std::size_t>(index) / BITS_PER_WORD] &= ~Bit(static_cast<std::size_t>(index));
    node.generation++;
    node.owner = nullptr;
    freeNodes.push_back(index);
    running--;
    // Locals' destructors run here and must not find this slot in use.
    if (handle) handle.destroy();
}

// Pushes the task at the head of the owner's list, which is threaded through the nodes by index. A
// task without an owner is in no list, so StopOwnedBy never reaches it.
void TaskRunner::LinkOwner(int index, TaskOwner* owner) {
    Node& node = nodes[index];
    node.owner = owner;
    if (!owner) return;
    node.prevOwned = -1;
    node.nextOwned = owner->firstTask;
    if (owner->firstTask != -1) nodes[owner->firstTask].prevOwned = index;
    owner->firstTask = index;
}

void TaskRunner::UnlinkOwner(int index) {
    Node& node = nodes[index];
    if (!node.owner) return;
    if (node.prevOwned != -1)
        nodes[node.prevOwned].nextOwned = node.nextOwned;
    else
        node.owner->firstTask = node.nextOwned;
    if (node.nextOwned != -1) nodes[node.nextOwned].prevOwned = node.prevOwned;
    node.prevOwned = node.nextOwned = -1;
    node.owner = nullptr;
}

// Walks the links rather than the nodes, so head and middle are removed alike: taking 3 out of 5,
// 3, 7 makes node 5's nextWaiter 7.
void TaskRunner::UnlinkWaiter(int index) {
    Node& node = nodes[index];
    if (node.wait != Wait::Task || node.awaited < 0) return;
    Node& target = nodes[node.awaited];
    int* link = &target.firstWaiter;
    while (*link != -1 && *link != index)
        link = &nodes[*link].nextWaiter;
    if (*link == index) *link = node.nextWaiter;
    node.nextWaiter = -1;
    node.awaited = -1;
    node.wait = Wait::None;
}

// Resumes due frame and time waits in slot order. The frame count must rise from call to call, as
// a wait is due only once its recorded frame is lower.
void TaskRunner::StepFrame(int64_t frameCount, float delta) {
    frame = frameCount;
    epoch++;
    if (running == 0) return;
    // Tasks started during this pass were stepped when started; the wait checks skip them.
    std::size_t count = nodes.size();
    for (std::size_t i = NextInUse(0, count); i < count; i = NextInUse(i + 1, count)) {
        Node& node = nodes[i];
        if (node.executing > 0 || node.killRequested) continue;
        if (node.wait == Wait::Frame && node.waitFrame < frame) {
            Resume(static_cast<int>(i));
        } else if (node.wait == Wait::Seconds && node.waitFrame < frame) {
            // Marks this frame's delta as counted. A 0.5 s wait with steps of 0.2 goes to 0.3,
            // 0.1, -0.1 and resumes on the third; the overshoot is not carried into the next wait.
            node.waitFrame = frame;
            node.remaining -= delta;
            if (node.remaining <= 0) Resume(static_cast<int>(i));
        }
    }
}

// Uses the epoch because waits begun before and during this pass share a frame number; only those
// from an earlier epoch resume. Stopped tasks stay counted in endOfFrameWaits, which costs at most
// a needless scan.
void TaskRunner::StepEndOfFrame() {
    epoch++;
    // Most frames no task waits for the end of the frame. This pass resumes every wait counted so far; a
    // wait begun during it (a step that waits again) counts itself for the next one.
    if (endOfFrameWaits == 0) return;
    endOfFrameWaits = 0;
    std::size_t count = nodes.size();
    for (std::size_t i = NextInUse(0, count); i < count; i = NextInUse(i + 1, count)) {
        Node& node = nodes[i];
        if (node.executing == 0 && !node.killRequested && node.wait == Wait::EndOfFrame && node.waitEpoch < epoch)
            Resume(static_cast<int>(i));
    }
}

// Returns the first used slot at or after from, or count if there is none. Bits below from are
// masked off in the first word only; with 64 bits to a word, from 70 starts in word 1 with its low
// 6 bits cleared.
std::size_t TaskRunner::NextInUse(std::size_t from, std::size_t count) const {
    // Words are read afresh on each call: a step may start or end tasks anywhere in the array.
    for (std::size_t word = from / BITS_PER_WORD; word * BITS_PER_WORD < count; ++word) {
        std::uint64_t bits = inUseBits[word];
        if (word == from / BITS_PER_WORD) bits &= ~std::uint64_t{0} << (from % BITS_PER_WORD);
        // Capped because the last word may hold tasks started during the pass, in slots past
        // count.
        if (bits) return std::min(count, word * BITS_PER_WORD + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    return count;
}

// Kill unlinks the head and perhaps its child too, so the head is read afresh each time instead of
// following saved links.
void TaskRunner::StopOwnedBy(TaskOwner* owner) {
    while (owner->firstTask != -1)
        Kill(owner->firstTask);
}

void TaskRunner::Stop(int index, uint32_t generation) {
    if (IsRunning(index, generation)) Kill(index);
}

// The generation guards reused slots: a handle to slot 3, generation 4, fails once that task ends
// and the slot moves to 5. A default handle fails on index -1.
bool TaskRunner::IsRunning(int index, uint32_t generation) const {
    return index >= 0 && static_cast<std::size_t>(index) < nodes.size() && nodes[index].inUse &&
           nodes[index].generation == generation && !nodes[index].killRequested;
}

void TaskRunner::WaitFrame(int index) {
    nodes[index].wait = Wait::Frame;
    nodes[index].waitFrame = frame;
}

void TaskRunner::WaitSeconds(int index, float seconds) {
    nodes[index].wait = Wait::Seconds;
    nodes[index].waitFrame = frame;
    nodes[index].remaining = seconds;
}

void TaskRunner::WaitEndOfFrame(int index) {
    nodes[index].wait = Wait::EndOfFrame;
    nodes[index].waitEpoch = epoch;
    endOfFrameWaits++;
}

// Runs the child's first step inside the parent's await. If that step stopped the parent, Kill
// could not see the child, as no wait was recorded yet, so it is killed here; true keeps the
// parent suspended until Resume destroys it.
bool TaskRunner::WaitChild(int index, Task::Handle childHandle) {
    int child = Allocate(childHandle, nodes[index].owner);
    nodes[child].parent = index;
    uint32_t childGeneration = nodes[child].generation;
    Resume(child);
    if (!IsRunning(child, childGeneration)) return false;
    if (nodes[index].killRequested) {
        Kill(child);
        return true;
    }
    return WaitTask(index, child, childGeneration);
}

// Returns false if the target has already ended, so the caller does not suspend for good. New
// waiters go to the head, so Finish takes the newest first.
bool TaskRunner::WaitTask(int index, int target, uint32_t targetGeneration) {
    if (!IsRunning(target, targetGeneration)) return false;
    Node& node = nodes[index];
    node.wait = Wait::Task;
    node.awaited = target;
    node.nextWaiter = nodes[target].firstWaiter;
    nodes[target].firstWaiter = index;
    return true;
}
