#include "core/DelayHandler.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/Errors.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace Templates {

namespace {

// Parameters by value: the routine outlives the call that started it.
template <class Wait>
engine::Routine CallAfter(Wait wait, engine::InlineFunction<void()> action) {
    co_await wait;
    if (action) action();
}

// The timer queue runs at the end of a frame; one posted and due within the same frame waits
// for the next, so the call always lands in a frame after the request.
void PostToLaterFrame(engine::Runtime& runtime, std::int64_t ms, engine::InlineFunction<void()> action) {
    const long requestFrame = runtime.time().frameCount();
    runtime.timers().Post(ms, [&runtime, requestFrame, action = std::move(action)] {
        if (runtime.time().frameCount() == requestFrame)
            runtime.timers().Post(0, action);
        else
            action();
    });
}

}  // namespace

void DelayHandler::DelayedCallCoroutine(float delay, engine::InlineFunction<void()> action) {
    StartCoroutine(CallAfter(engine::WaitForSeconds{delay}, std::move(action)));
}

void DelayHandler::DelayedCallCoroutineRealtime(float delay, engine::InlineFunction<void()> action) {
    StartCoroutine(CallAfter(engine::WaitForSecondsRealtime{delay}, std::move(action)));
}

void DelayHandler::DelayedCallAsync(float delay, engine::InlineFunction<void()> action) {
    if (!action) throw engine::ArgumentNullError("action");
    const auto ms = static_cast<std::int64_t>(std::llround(static_cast<double>(delay) * 1000.0));
    // A negative delay is treated as none.
    if (ms <= 0) {
        action();
        return;
    }
    PostToLaterFrame(engine::Runtime::Current(), ms, std::move(action));
}

}  // namespace Templates
