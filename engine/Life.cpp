/*
 * Hands out slots in one shared table of generations: Begin takes a freed slot or a fresh one, End
 * moves its generation on, and Free lists it for a later Begin. The statics have no lock, so calls
 * must not overlap between threads.
 */
#include "engine/Life.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/Errors.h"

namespace engine {

namespace {
constexpr std::uint32_t kLastGeneration = std::numeric_limits<std::uint32_t>::max();
}

Life Life::Begin() {
    Life life;
    life.id_ = ++lastId_;
    if (freeCount_ > 0) {
        life.slot_ = freeSlots_[--freeCount_];
    } else {
        if (slots_ == capacity_) {
            constexpr std::uint64_t kMost = std::numeric_limits<std::uint32_t>::max();
            if (capacity_ == kMost) throw GameError("Too many objects");
            // Doubled in 64 bits: from 2^31 the double is 2^32, which 32 bits would turn into 0,
            // and is capped at kMost.
            const auto grown = static_cast<std::uint32_t>(
                std::min<std::uint64_t>(capacity_ == 0 ? 1024 : 2 * std::uint64_t{capacity_}, kMost));
            for (std::uint32_t** table : {&generations_, &freeSlots_}) {
                auto* bigger = new std::uint32_t[grown];
                if (*table) std::memcpy(bigger, *table, sizeof(std::uint32_t) * capacity_);
                delete[] * table;
                *table = bigger;
            }
            capacity_ = grown;
        }
        life.slot_ = slots_++;
        generations_[life.slot_] = 0;
    }
    life.generation_ = generations_[life.slot_];
    return life;
}

void Life::End() const {
    if (alive()) ++generations_[slot_];
}

// Call it once for a life: a second call would list the slot twice and two objects could share it.
void Life::Free() const {
    End();
    // A slot whose generation would come round again is retired, so no old handle ever reads alive.
    if (id_ != 0 && generations_[slot_] != kLastGeneration) freeSlots_[freeCount_++] = slot_;
}

}  // namespace engine
