/*
 * Makes inactive copies of an object ahead of time and hands them out oldest first, falling back
 * to a fresh Instantiate when none is left. Fill must come before Take, as it records the original
 * and whether it is active.
 */
#include "engine/serialize/CopyStock.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/serialize/Instantiate.h"

namespace engine {

void CopyStock::Fill(GameObject& original, std::size_t count) {
    original_ = &original;
    originalActive_ = original.activeSelf();
    // Only the shortfall is made: with 3 waiting and a count of 5, two copies are added.
    const std::size_t have = waiting();
    if (have >= count) return;
    copies_.reserve(copies_.size() + count - have);
    // While the runtime builds, a copy gets no hooks, and is switched off before it has had any.
    Runtime& runtime = original.runtime();
    runtime.BeginBuilding();
    // A destructor ends the building, so it also ends if Instantiate throws.
    struct End {
        Runtime& runtime;
        ~End() { runtime.EndBuilding(); }
    } end{runtime};
    for (std::size_t i = have; i < count; ++i) {
        GameObject* copy = Instantiate(&original);
        copy->SetActive(false);
        copies_.emplace_back(copy);
    }
}

GameObject* CopyStock::Take(glm::vec3 position, glm::quat rotation) {
    while (next_ < copies_.size()) {
        GameObject* copy = copies_[next_++].Get();
        // Copies destroyed while waiting are passed over for good.
        if (!copy) continue;
        // Placed before activation, so hooks run by SetActive already see the final position and
        // rotation.
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
        copy->SetActive(originalActive_);
        return copy;
    }
    return Instantiate(original_.Get(), position, rotation);
}

std::size_t CopyStock::waiting() const {
    return static_cast<std::size_t>(std::count_if(copies_.begin() + static_cast<std::ptrdiff_t>(next_),
                                                  copies_.end(),
                                                  [](const Ref<GameObject>& c) { return bool(c); }));
}

}  // namespace engine
