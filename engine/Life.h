#pragma once
// Whether an object still lives, told without touching the object, which may be gone: every Object
// holds a slot of one dense table of generations, and a handle keeps the slot with the generation
// it saw. Ending a life moves the slot's generation on, so every handle to it reads dead at once;
// the slot then serves a later object. Making objects allocates nothing once the table has grown
// to the most objects alive at one time, and a handle's check is one read of that table.
#include <cstdint>

namespace engine {

class Life {
  public:
    Life() = default;  // of no object: never alive
    // A new object's: a new id and a free slot.
    static Life Begin();
    // Handles read dead from now on; ending it again does nothing.
    void End() const;
    // The object is gone, its slot may serve another; ends the life first if need be.
    void Free() const;

    bool alive() const { return id_ != 0 && generations_[slot_] == generation_; }
    // The object's identity for the whole run, never reused; 0 for no object.
    std::uint64_t id() const { return id_; }

  private:
    // Plain arrays that are never freed: objects and handles in static storage may outlive any
    // table object at the end of the program.
    inline static std::uint32_t* generations_ = nullptr;
    inline static std::uint32_t* freeSlots_ = nullptr;
    inline static std::uint32_t slots_ = 0;  // in use or free
    inline static std::uint32_t freeCount_ = 0;
    inline static std::uint32_t capacity_ = 0;
    inline static std::uint64_t lastId_ = 0;

    std::uint64_t id_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
