#include "engine/Routine.h"

#include "engine/BlockPool.h"
#include "engine/RoutineScheduler.h"

namespace engine {

namespace {
BlockPool& Frames() {
    static auto* frames = new BlockPool();
    return *frames;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return Frames().Allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    Frames().Deallocate(frame, size);
}

void Routine::WaitAwaiter::await_suspend(Handle handle) const {
    // The scheduler that runs this routine records the wait.
    RoutineTask* task = handle.promise().task;
    if (task) task->scheduler->Suspend(*task, handle, kind, seconds);
}

// The scheduler's resume loop runs the child next (RoutineTask::next); a routine outside a
// scheduler runs its child at once and goes on when the child is done.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    if (!task) {
        child.resume();
        return !child.done();
    }
    task->leaf = child;
    task->next = child;
    return true;
}

void Routine::ChildAwaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    auto& promise = handle.promise();
    if (!promise.continuation || !promise.task) return;
    promise.task->leaf = promise.continuation;
    promise.task->next = promise.continuation;
}

}  // namespace engine
