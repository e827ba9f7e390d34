#pragma once
// The running behaviours that have one per-frame hook, in creation order: the dense array a frame
// pass walks, so a pass costs one virtual call per behaviour that does something.
//
// A behaviour that stops running leaves a hole that the pass skips; holes are squeezed out between
// passes once they are many. One that starts running during a pass is called in that pass when it
// comes after the behaviour being called, as a walk over every behaviour in creation order would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Guard.h"

namespace engine {

class RunningList {
  public:
    void Insert(Behaviour& behaviour);
    void Remove(const Behaviour& behaviour);

    // Calls hook(behaviour) for each, each call a callback boundary.
    template <class Hook>
    void ForEach(Hook hook) {
        walking_ = true;
        for (cursor_ = 0; cursor_ < behaviours_.size(); ++cursor_) {
            // The objects lie all over the heap; ask for one a few calls ahead.
            if (cursor_ + kLookAhead < behaviours_.size())
                __builtin_prefetch(behaviours_[cursor_ + kLookAhead]);
            if (Behaviour* b = behaviours_[cursor_]) Guarded([&] { hook(*b); });
        }
        walking_ = false;
        if (holes_ * 8 > behaviours_.size()) Compact();
    }

    std::size_t size() const { return behaviours_.size() - holes_; }

  private:
    static constexpr std::size_t kLookAhead = 8;
    std::size_t Find(std::uint64_t order) const;
    void Compact();

    std::vector<Behaviour*> behaviours_;  // null: a hole
    std::vector<std::uint64_t> orders_;   // of each slot, holes included; ascending
    std::size_t holes_ = 0;
    std::size_t cursor_ = 0;
    bool walking_ = false;
};

}  // namespace engine
