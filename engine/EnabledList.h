#pragma once
// The enabled behaviours of one type on active objects, in creation order, kept by the type's own
// OnEnable and OnDisable: the renderer and lookups such as Camera::main() reach them each frame
// without walking the scene.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class EnabledListBase {
  public:
    virtual ~EnabledListBase() = default;
};

// Joining at the end (behaviours enable in creation order) and leaving are O(log n): a leaving
// behaviour leaves a hole, closed on the next read, so a level start that disables thousands of
// models costs a linear pass, not a move of the list per model. A behaviour that comes back finds
// its hole again.
template <class T>
class EnabledList : public EnabledListBase {
  public:
    void Add(T& item) {
        auto at = SlotOf(item);
        if (at != slots_.end() && at->order == item.creationOrder()) {
            if (at->item) return;
            at->item = &item;
            --holes_;
        } else {
            // Holes go before the list outgrows its storage, so it grows only with what is enabled.
            if (holes_ > 0 && slots_.size() == slots_.capacity()) {
                CloseHoles();
                at = SlotOf(item);
            }
            slots_.insert(at, {item.creationOrder(), &item});
        }
        changed_ = true;
    }
    void Remove(T& item) {
        const auto at = SlotOf(item);
        if (at == slots_.end() || at->item != &item) return;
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
    typename std::vector<Slot>::iterator SlotOf(const T& item) {
        return std::lower_bound(slots_.begin(), slots_.end(), item.creationOrder(),
                                [](const Slot& slot, std::uint64_t order) { return slot.order < order; });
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
