#pragma once
// The nearest component of type T on an object or above it, looked up again only when the object's
// structure version moves. A plain pointer: a T destroyed on its own moves the version, and one
// destroyed with its object takes the asking object along.
#include <cstdint>

#include "engine/GameObject.h"

namespace engine {

template <class T>
class NearestInParent {
  public:
    T* Get(const GameObject& object) const {
        if (version_ != object.structureVersion()) {
            found_ = object.GetComponentInParent<T>();
            version_ = object.structureVersion();
        }
        return found_;
    }

  private:
    mutable T* found_ = nullptr;
    mutable std::uint64_t version_ = ~std::uint64_t{0};
};

}  // namespace engine
