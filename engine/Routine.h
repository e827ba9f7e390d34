/*
 * A routine's body starts suspended, and its promise turns each co_await into an awaiter: a wait
 * tag becomes a WaitAwaiter, a Routine a ChildAwaiter. The awaiters reach the scheduler through
 * the task pointer in the promise, and FinalAwaiter hands control back to the parent through the
 * same task. A Routine owns its coroutine frame until Release gives the handle away.
 */
#pragma once
// Resumable routines as coroutines: co_await a wait, or another routine.
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/Coroutine.h"

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};

enum class WaitKind { None, NextFrame, Seconds, Realtime, FixedStep, EndOfFrame };

struct RoutineTask;

class Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        WaitKind kind;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) const;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        // An empty or finished child does not suspend the parent; await_resume still runs and
        // rethrows a finished child's error.
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume() const;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Set by the scheduler for a root and copied from parent to child, so a wait deep in a
        // chain reaches the same task.
        RoutineTask* task = nullptr;
        coro::coroutine_handle<> continuation;
        // Kept until someone can take it: a child's error is rethrown in its parent, a root's by
        // the scheduler.
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Nothing of the body runs before the task pointer is in place.
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame, so done() and error can still be read; the owner
        // destroys it.
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(WaitForSeconds w) { return {WaitKind::Seconds, w.seconds}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) { return {WaitKind::Realtime, w.seconds}; }
        WaitAwaiter await_transform(NextFrame) { return {WaitKind::NextFrame, 0}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return {WaitKind::FixedStep, 0}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {WaitKind::EndOfFrame, 0}; }
        // The awaiter borrows the handle, so the Routine must outlive the co_await.
        ChildAwaiter await_transform(Routine&& child) { return {child.handle_}; }
        ChildAwaiter await_transform(Routine& child) { return {child.handle_}; }

        // Frames come from a pool that lives as long as the program: starting a routine allocates
        // nothing once as many have been alive at once before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // The caller must destroy the frame from here on.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

}  // namespace engine
