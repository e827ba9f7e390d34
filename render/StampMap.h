#pragma once
// What the renderer worked out from a model's primitives, kept by their stamp (see
// ModelRenderer::primitivesStamp) so that a frame reads a crowd's primitives only when they change.
// Open addressing over one array: a look-up is a hash and a probe or two, and no allocation once it
// has grown. Stamps of models that are gone are never asked again; the map forgets everything once
// they outnumber the room it was given, and the frames after that work their values out anew.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

template <class T>
class StampMap {
  public:
    explicit StampMap(std::size_t room = 1 << 16) : room_(room) {}

    // The value kept for a stamp (never 0), or null.
    const T* Find(std::uint64_t stamp) const {
        if (slots_.empty()) return nullptr;
        const Slot& slot = slots_[Probe(stamp)];
        return slot.stamp == stamp ? &slot.value : nullptr;
    }

    void Add(std::uint64_t stamp, const T& value) {
        if (used_ >= room_) Clear();
        if (2 * (used_ + 1) > slots_.size()) Grow();
        Slot& slot = slots_[Probe(stamp)];
        if (slot.stamp == 0) ++used_;
        slot = {stamp, value};
    }

    void Clear() {
        for (Slot& slot : slots_) slot.stamp = 0;
        used_ = 0;
    }
    std::size_t size() const { return used_; }

  private:
    struct Slot {
        std::uint64_t stamp = 0;
        T value{};
    };

    // The stamp's slot, or the empty one where it would go.
    std::size_t Probe(std::uint64_t stamp) const {
        const std::size_t mask = slots_.size() - 1;
        // Stamps are handed out in order: a multiplicative hash spreads neighbours apart.
        std::size_t i = static_cast<std::size_t>((stamp * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (slots_[i].stamp != 0 && slots_[i].stamp != stamp) i = (i + 1) & mask;
        return i;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.stamp != 0) Add(slot.stamp, slot.value);
    }

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::size_t used_ = 0;
    std::size_t room_;
};

}  // namespace render
