/*
 * Keeps posted callbacks in an unsorted list and, on RunDue, takes out the due ones and runs them
 * by due time.
 */
#include "engine/TimerQueue.h"

#include <algorithm>

#include "engine/Guard.h"

namespace engine {

void TimerQueue::Post(std::int64_t delayMs, std::function<void()> callback) {
    timers_.push_back({clock_->NowMs() + delayMs, nextOrder_++, std::move(callback)});
}

void TimerQueue::RunDue() {
    if (timers_.empty()) return;  // most frames: no clock read
    const std::int64_t now = clock_->NowMs();
    std::vector<Timer> due;
    auto split =
        std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > now; });
    // Due timers leave timers_ before any callback runs, so a callback may Post; even a zero delay
    // then waits for the next RunDue.
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& timer : due) Guarded([&] { timer.callback(); });
}

}  // namespace engine
