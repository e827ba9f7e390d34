#pragma once
// The enabled behaviours of one type on active objects, in creation order, kept by the type's own
// OnEnable and OnDisable: the renderer and lookups such as Camera::main() reach them each frame
// without walking the scene.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class EnabledListBase {
  public:
    virtual ~EnabledListBase() = default;
};

namespace detail {
inline std::size_t NextEnabledListId() {
    static std::size_t next = 0;
    return next++;
}
}  // namespace detail

// A dense number per listed type, so the runtime reaches a type's list by index, not by hashing.
template <class T>
std::size_t EnabledListId() {
    static const std::size_t id = detail::NextEnabledListId();
    return id;
}

// Where a listed behaviour last stood in its list: a hint, checked before use, that makes leaving
// and coming back O(1) (pooled objects do both all the time). Each listed type keeps one.
class EnabledListPlace {
    template <class T>
    friend class EnabledList;
    std::size_t index_ = 0;
};

// Joining at the end (behaviours enable in creation order) and leaving are O(1) through the place
// the behaviour keeps, O(log n) when it is stale: a leaving behaviour leaves a hole, closed on the
// next read, so a level start that disables thousands of models costs a linear pass, not a move of
// the list per model. A behaviour that comes back finds its hole again.
template <class T>
class EnabledList : public EnabledListBase {
  public:
    void Add(T& item, EnabledListPlace& place) {
        auto at = SlotOf(item, place);
        if (at != slots_.end() && at->order == item.creationOrder()) {
            if (at->item) return;
            at->item = &item;
            --holes_;
        } else {
            // Holes go before the list outgrows its storage, so it grows only with what is enabled.
            if (holes_ > 0 && slots_.size() == slots_.capacity()) {
                CloseHoles();
                at = SlotOf(item, place);
            }
            at = slots_.insert(at, {item.creationOrder(), &item});
        }
        place.index_ = static_cast<std::size_t>(at - slots_.begin());
        changed_ = true;
    }
    void Remove(T& item, EnabledListPlace& place) {
        const auto at = SlotOf(item, place);
        if (at == slots_.end() || at->item != &item) return;
        place.index_ = static_cast<std::size_t>(at - slots_.begin());
        at->item = nullptr;
        ++holes_;
        changed_ = true;
    }
    const std::vector<T*>& items() const {
        if (changed_) Refresh();
        return items_;
    }

  private:
    struct Slot {
        std::uint64_t order;
        T* item;  // null: a hole
    };
    // The behaviour's slot, or where it would go.
    typename std::vector<Slot>::iterator SlotOf(const T& item, const EnabledListPlace& place) {
        const std::uint64_t order = item.creationOrder();
        if (place.index_ < slots_.size() && slots_[place.index_].order == order)
            return slots_.begin() + static_cast<std::ptrdiff_t>(place.index_);
        if (slots_.empty() || slots_.back().order < order) return slots_.end();
        return std::lower_bound(slots_.begin(), slots_.end(), order,
                                [](const Slot& slot, std::uint64_t o) { return slot.order < o; });
    }
    void CloseHoles() const {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.item; });
        holes_ = 0;
    }
    void Refresh() const {
        if (holes_ * 2 > slots_.size()) CloseHoles();
        items_.clear();
        for (const Slot& slot : slots_)
            if (slot.item) items_.push_back(slot.item);
        changed_ = false;
    }

    // The read closes holes, so these change under a const items().
    mutable std::vector<Slot> slots_;
    mutable std::vector<T*> items_;
    mutable std::size_t holes_ = 0;
    mutable bool changed_ = false;
};

}  // namespace engine
