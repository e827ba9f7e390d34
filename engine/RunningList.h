#pragma once
// The running behaviours that have one per-frame hook, in creation order: the dense array a frame
// pass walks, so a pass costs one virtual call per behaviour that does something.
//
// A behaviour that stops running leaves a hole that the pass skips; holes are squeezed out between
// passes once they are many. One that starts running during a pass is called in that pass when it
// comes after the behaviour being called, as a walk over every behaviour in creation order would;
// one that comes before it waits aside until the pass ends, so the pass's place never moves and the
// walk keeps it in a register.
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
        // Calls may grow the list behind the pass (and move its storage), never before it.
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            if (Behaviour* b = behaviours_[i]) {
                cursor_ = i;
                Guarded([&] { hook(*b); });
            }
        }
        walking_ = false;
        if (!waiting_.empty()) AdmitWaiting();
        if (holes_ * 8 > behaviours_.size()) Compact();
    }

    std::size_t size() const { return behaviours_.size() - holes_ + waiting_.size(); }

  private:
    std::size_t Find(std::uint64_t order) const;
    void Place(Behaviour& behaviour, std::size_t at);
    void AdmitWaiting();
    void Compact();

    std::vector<Behaviour*> behaviours_;  // null: a hole
    std::vector<std::uint64_t> orders_;   // of each slot, holes included; ascending
    std::vector<Behaviour*> waiting_;     // started running during a pass, before its place
    std::size_t holes_ = 0;
    std::size_t cursor_ = 0;  // the slot being called, while walking
    bool walking_ = false;
};

}  // namespace engine
