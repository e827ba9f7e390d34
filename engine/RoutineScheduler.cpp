/*
 * Each routine is a task holding its root frame, the innermost frame to resume and a record of its
 * wait. Start runs it to its first wait, where the awaiter calls Suspend to fill in that record.
 * At three points of the frame Pass resumes the tasks whose wait is over, then sweeps out those
 * that are finished or whose owner no longer runs them.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Excerpt.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Runtime.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_)
        if (task->root) task->root.destroy();
}

void RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!owner.gameObject()->activeInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object " + Quoted(owner.gameObject()->name()) +
                   ".");
        return;
    }
    std::unique_ptr<RoutineTask> task;
    if (spare_.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(spare_.back());
        spare_.pop_back();
        *task = RoutineTask{};
    }
    task->scheduler = this;
    task->root = routine.Release();
    if (!task->root) return;
    // Must precede the first resume, because the first co_await looks the task up here.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    task->owner = &owner;
    // Runtime raises the owner's epoch on deactivation and destruction, so a routine stays stopped
    // even if the object becomes active again.
    task->epoch = owner.routineEpoch_;
    // The task stays in place on the heap even if the routine starts others and tasks_
    // reallocates.
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    Resume(ref);
}

void RoutineScheduler::Suspend(RoutineTask& task, coro::coroutine_handle<> leaf, WaitKind kind,
                               float seconds) {
    const Time& time = runtime_.time();
    task.leaf = leaf;
    task.wait = kind;
    task.frame = time.frameCount();
    task.fixedSteps = fixedStepsDone_;
    // A wait begun during pass 7 stores 7 and is skipped by that pass; pass 8 may end it.
    task.serial = serial_;
    if (seconds < 0) seconds = 0;
    if (kind == WaitKind::Seconds) task.until = time.time() + seconds;
    if (kind == WaitKind::Realtime) task.until = time.unscaledTime() + seconds;
}

bool RoutineScheduler::Alive(const RoutineTask& task) const {
    Behaviour* owner = task.owner.Get();
    return owner && owner->routineEpoch_ == task.epoch && owner->gameObject()->activeInHierarchy();
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.wait = WaitKind::None;
    // Keeps Sweep from destroying a frame that is still executing.
    task.running = true;
    // A trampoline instead of symmetric transfer: that needs tail calls, which older browsers lack.
    task.next = task.leaf;
    while (coro::coroutine_handle<> next = std::exchange(task.next, {})) next.resume();
    task.running = false;
    // A child's error has already been rethrown into its parent, so only one that escaped the root
    // is reported here.
    if (task.root.done()) {
        if (auto error = task.root.promise().error) {
            Guarded([&] { std::rethrow_exception(error); });
        }
    }
}

template <class Ready>
void RoutineScheduler::Pass(Ready ready) {
    const unsigned long pass = ++serial_;
    // Routines started during this pass wait for a later one.
    const std::size_t count = tasks_.size();
    // By index, since a resumed routine may start others and grow tasks_.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.root.done() || task.wait == WaitKind::None || task.serial >= pass) continue;
        if (!Alive(task)) continue;
        if (ready(task)) Resume(task);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    auto dead = [&](const RoutineTask& task) {
        if (task.running) return false;
        return task.root.done() || !Alive(task);
    };
    // In place and in order; finished tasks are kept for the next routines, not freed.
    std::size_t kept = 0;
    // With a dead task in the middle of three, the third moves to slot 1, kept ends at 2 and the
    // resize drops the emptied slot.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (dead(*tasks_[i])) {
            tasks_[i]->root.destroy();
            tasks_[i]->root = {};
            tasks_[i]->owner.Reset();
            spare_.push_back(std::move(tasks_[i]));
        } else {
            if (kept != i) tasks_[kept] = std::move(tasks_[i]);
            ++kept;
        }
    }
    tasks_.resize(kept);
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // Raised before the pass, so a wait begun in this step's FixedUpdate ends after the same step:
    // it stored 4 and the count is now 5.
    ++fixedStepsDone_;
    Pass([&](const RoutineTask& t) {
        return t.wait == WaitKind::FixedStep && t.fixedSteps < fixedStepsDone_;
    });
}

void RoutineScheduler::ResumeAfterUpdate() {
    const Time& time = runtime_.time();
    const long frame = time.frameCount();
    Pass([&](const RoutineTask& t) {
        // A wait begun in this frame lasts until a later one, even one of zero seconds.
        if (t.frame >= frame) return false;
        switch (t.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return time.time() >= t.until;
            case WaitKind::Realtime:
                return time.unscaledTime() >= t.until;
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    // Without a frame test, a wait begun earlier in this frame ends in it.
    Pass([](const RoutineTask& t) { return t.wait == WaitKind::EndOfFrame; });
}

}  // namespace engine
