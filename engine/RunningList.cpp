/*
 * Two parallel vectors, sorted by order_, hold the running behaviours, so a slot is found by
 * binary search. A removal blanks the slot but keeps its order number, so the same behaviour can
 * return to it.
 */
#include "engine/RunningList.h"

#include <algorithm>

namespace engine {

// The first slot whose order is not smaller: among 2, 5, 9, order 5 gives 1 and 6 gives 2.
std::size_t RunningList::Find(std::uint64_t order) const {
    return static_cast<std::size_t>(std::lower_bound(orders_.begin(), orders_.end(), order) -
                                    orders_.begin());
}

// Must not be called for a listed behaviour, as a matching order is taken for a hole;
// Runtime::SetRunning sees to that.
void RunningList::Insert(Behaviour& behaviour) {
    const std::size_t at = Find(behaviour.order_);
    if (at < orders_.size() && orders_[at] == behaviour.order_) {
        behaviours_[at] = &behaviour;  // back into its own hole
        --holes_;
        return;
    }
    // Its slot lies before the behaviour being called: it would not be called in this pass anyway.
    if (walking_ && at <= cursor_) {
        waiting_.push_back(&behaviour);
        return;
    }
    Place(behaviour, at);
}

void RunningList::Place(Behaviour& behaviour, std::size_t at) {
    behaviours_.insert(behaviours_.begin() + static_cast<std::ptrdiff_t>(at), &behaviour);
    orders_.insert(orders_.begin() + static_cast<std::ptrdiff_t>(at), behaviour.order_);
}

void RunningList::Remove(const Behaviour& behaviour) {
    const std::size_t at = Find(behaviour.order_);
    if (at < orders_.size() && behaviours_[at] == &behaviour) {
        behaviours_[at] = nullptr;
        ++holes_;
        return;
    }
    // Not in a slot, so it can only be waiting for the pass to end.
    std::erase(waiting_, &behaviour);
}

void RunningList::AdmitWaiting() {
    // Searched one by one, since each insertion shifts the slots behind it.
    for (Behaviour* b : waiting_) Place(*b, Find(b->order_));
    waiting_.clear();
}

void RunningList::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[kept] = behaviours_[i];
        orders_[kept] = orders_[i];
        ++kept;
    }
    behaviours_.resize(kept);
    orders_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
