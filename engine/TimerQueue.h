#pragma once
// Wall-clock timers without threads: due callbacks run on the main thread at the end of a frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Clock.h"

namespace engine {

class TimerQueue {
  public:
    explicit TimerQueue(const Clock& clock) : clock_(&clock) {}

    void Post(std::int64_t delayMs, std::function<void()> callback);
    // Runs every callback whose time has come, in due order; errors are logged, the rest still run.
    void RunDue();
    std::size_t Pending() const { return timers_.size(); }
    void SetClock(const Clock& clock) { clock_ = &clock; }
    const Clock& clock() const { return *clock_; }

  private:
    struct Timer {
        std::int64_t due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    const Clock* clock_;
    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
