#pragma once
// The trigger contacts standing between physics steps: found by pair in constant time, listed per
// collider so one going away ends its own contacts without looking at the others, and kept in
// pooled nodes so a contact that begins or ends allocates nothing once the pool has grown.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/BlockPool.h"

namespace engine {

class Collider;

namespace physics {

// A contact whose enter was reported; its exit will be.
struct TriggerContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::uint32_t seenInStep = 0;
    // The two colliders' lists: [0] threads a's contacts, [1] b's.
    TriggerContact* next[2] = {nullptr, nullptr};
    TriggerContact* previous[2] = {nullptr, nullptr};

    int SideOf(const Collider& c) const { return &c == a ? 0 : 1; }
};

class TriggerContacts {
  public:
    TriggerContacts();
    TriggerContacts(const TriggerContacts&) = delete;
    TriggerContacts& operator=(const TriggerContacts&) = delete;

    TriggerContact* Find(Collider& a, Collider& b);
    TriggerContact& Add(Collider& a, Collider& b);
    void Remove(TriggerContact& contact);
    // The first of a collider's contacts, or null.
    static TriggerContact* FirstOf(const Collider& collider);

    std::size_t size() const { return byPair_.size(); }
    // Calls f(contact) for each; f may remove the contact it is given, and no other.
    template <class F>
    void ForEach(F f) {
        for (auto it = byPair_.begin(); it != byPair_.end();) {
            TriggerContact& contact = (it++)->second;
            f(contact);
        }
    }

  private:
    using Pair = std::pair<const Collider*, const Collider*>;
    struct PairHash {
        std::size_t operator()(const Pair& p) const {
            const auto x = reinterpret_cast<std::uintptr_t>(p.first),
                       y = reinterpret_cast<std::uintptr_t>(p.second);
            return std::hash<std::uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ y);
        }
    };
    static Pair KeyOf(const Collider& a, const Collider& b) { return &a < &b ? Pair{&a, &b} : Pair{&b, &a}; }

    BlockPool nodes_;
    PooledUnorderedMap<Pair, TriggerContact, PairHash> byPair_;
};

}  // namespace physics
}  // namespace engine
