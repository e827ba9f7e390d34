#include "engine/Routine.h"

#include "engine/RoutineScheduler.h"

namespace engine {

void Routine::WaitAwaiter::await_suspend(Handle handle) const {
    // The scheduler that runs this routine records the wait.
    RoutineTask* task = handle.promise().task;
    if (task) task->scheduler->Suspend(*task, handle, kind, seconds);
}

coro::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    if (child.promise().task) child.promise().task->leaf = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    auto& promise = handle.promise();
    if (promise.continuation) {
        if (promise.task) promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    return coro::noop_coroutine();
}

}  // namespace engine
