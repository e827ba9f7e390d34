#include "engine/RunningList.h"

#include <algorithm>

namespace engine {

std::size_t RunningList::Find(std::uint64_t order) const {
    return static_cast<std::size_t>(std::lower_bound(orders_.begin(), orders_.end(), order) -
                                    orders_.begin());
}

void RunningList::Insert(Behaviour& behaviour) {
    const std::size_t at = Find(behaviour.order_);
    if (at < orders_.size() && orders_[at] == behaviour.order_) {
        behaviours_[at] = &behaviour;  // back into its own hole
        --holes_;
        return;
    }
    behaviours_.insert(behaviours_.begin() + static_cast<std::ptrdiff_t>(at), &behaviour);
    orders_.insert(orders_.begin() + static_cast<std::ptrdiff_t>(at), behaviour.order_);
    // The behaviour being called moved up a slot with everything after it.
    if (walking_ && at <= cursor_) ++cursor_;
}

void RunningList::Remove(const Behaviour& behaviour) {
    const std::size_t at = Find(behaviour.order_);
    if (at == orders_.size() || behaviours_[at] != &behaviour) return;
    behaviours_[at] = nullptr;
    ++holes_;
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
