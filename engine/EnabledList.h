#pragma once
// The enabled behaviours of one type on active objects, in creation order, kept by the type's own
// OnEnable and OnDisable: the renderer and lookups such as Camera::main() reach them each frame
// without walking the scene.
#include <algorithm>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class EnabledListBase {
  public:
    virtual ~EnabledListBase() = default;
};

template <class T>
class EnabledList : public EnabledListBase {
  public:
    void Add(T& item) {
        const auto at = std::lower_bound(items_.begin(), items_.end(), &item, Earlier);
        if (at == items_.end() || *at != &item) items_.insert(at, &item);
    }
    void Remove(T& item) {
        const auto at = std::lower_bound(items_.begin(), items_.end(), &item, Earlier);
        if (at != items_.end() && *at == &item) items_.erase(at);
    }
    const std::vector<T*>& items() const { return items_; }

  private:
    static bool Earlier(const T* a, const T* b) { return a->creationOrder() < b->creationOrder(); }
    std::vector<T*> items_;
};

}  // namespace engine
