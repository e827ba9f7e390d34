#pragma once
// The nearest component of type T on an object or above it, looked up again only when the object's
// structure version moves. A plain pointer: a T destroyed on its own moves the version, and one
// destroyed with its object takes the asking object along.
//
// Every move of an object's version moves the runtime's count of structure changes too, so while
// that count stands the answer does without reading the object at all: a pass over thousands of
// colliders then reads none of their objects.
#include <cstdint>

#include "engine/GameObject.h"

namespace engine {

template <class T>
class NearestInParent {
  public:
    // structureChanges: the object's runtime's count (Runtime::structureChanges).
    T* Get(const GameObject& object, std::uint64_t structureChanges) const {
        if (structureChanges == seen_) return found_;
        if (version_ != object.structureVersion()) {
            found_ = object.GetComponentInParent<T>();
            version_ = object.structureVersion();
        }
        seen_ = structureChanges;
        return found_;
    }

  private:
    mutable T* found_ = nullptr;
    mutable std::uint64_t version_ = ~std::uint64_t{0};
    mutable std::uint64_t seen_ = ~std::uint64_t{0};
};

}  // namespace engine
