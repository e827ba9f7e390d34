#pragma once
// The nearest component of type T on an object or above it, looked up again only when the object's
// structure version moves. A plain pointer: a T destroyed on its own moves the version, and one
// destroyed with its object takes the asking object along.
//
// The asker passes the version its component keeps of its object (Component::objectStructure), so
// while it stands the answer does without reading the object at all: a pass over thousands of
// colliders then reads none of their objects, however often other objects change.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

template <class T>
class NearestInParent {
  public:
    T* Get(const Component& asker) const {
        if (version_ != asker.objectStructure()) {
            found_ = asker.gameObject()->GetComponentInParent<T>();
            version_ = asker.objectStructure();
        }
        return found_;
    }

  private:
    mutable T* found_ = nullptr;
    mutable std::uint32_t version_ = ~std::uint32_t{0};
};

}  // namespace engine
