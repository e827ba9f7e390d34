/*
 * Swaps in handlers that only set a flag, which the frame loops poll through Requested, and puts
 * the previous handlers back on destruction.
 */
#include "app/StopOnSignals.h"

namespace app {

namespace {
// A type that a signal handler may write.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}
}  // namespace

StopOnSignals::StopOnSignals() {
    stopRequested = 0;
    previousInt_ = std::signal(SIGINT, RequestStop);
    previousTerm_ = std::signal(SIGTERM, RequestStop);
}

StopOnSignals::~StopOnSignals() {
    std::signal(SIGINT, previousInt_);
    std::signal(SIGTERM, previousTerm_);
}

bool StopOnSignals::Requested() {
    return stopRequested != 0;
}

}  // namespace app
