#pragma once
// Keeps the running routines and resumes each when its wait is over, at its point of the frame.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;
class Runtime;

class RoutineScheduler;

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    coro::coroutine_handle<> leaf;
    // The routine to resume next within the current resume: a child that starts or a parent whose
    // child finished. The scheduler resumes it in a loop, so control never nests call frames.
    coro::coroutine_handle<> next;
    Ref<Behaviour> owner;
    unsigned epoch = 0;
    WaitKind wait = WaitKind::None;
    double until = 0;          // game or real time at which a timed wait ends
    long frame = 0;            // frame in which the wait began
    long fixedSteps = 0;       // physics steps completed when the wait began
    unsigned long serial = 0;  // pass counter when the wait began
    bool running = false;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void Start(Behaviour& owner, Routine routine);

    // The three points of the frame at which waits end.
    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    std::size_t Count() const { return tasks_.size(); }
    void Suspend(RoutineTask& task, coro::coroutine_handle<> leaf, WaitKind kind, float seconds);

  private:
    bool Alive(const RoutineTask& task) const;
    void Resume(RoutineTask& task);
    template <class Ready>
    void Pass(Ready ready);
    void Sweep();

    Runtime& runtime_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<std::unique_ptr<RoutineTask>> spare_;  // finished, ready for reuse
    unsigned long serial_ = 0;
    long fixedStepsDone_ = 0;
};

}  // namespace engine
