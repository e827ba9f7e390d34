#pragma once
// The trigger contacts standing between physics steps: side by side in one array, found by pair
// through an open-addressed table of their indices, and listed per collider so one going away ends
// its own contacts without looking at the others. A step's lookups read two flat arrays, and a
// contact that begins or ends allocates nothing once both have grown.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

namespace physics {

// A contact whose enter was reported; its exit will be.
struct TriggerContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::uint32_t seenInStep = 0;
    // The two colliders' lists, by contact index (-1: none): [0] threads a's contacts, [1] b's.
    int next[2] = {-1, -1};
    int previous[2] = {-1, -1};

    int SideOf(const Collider& c) const { return &c == a ? 0 : 1; }
};

class TriggerContacts {
  public:
    // A contact found or added stays where it is until the next Add or Remove.
    TriggerContact* Find(const Collider& a, const Collider& b);
    TriggerContact& Add(Collider& a, Collider& b);
    void Remove(TriggerContact& contact);
    // The first of a collider's contacts, or null.
    TriggerContact* FirstOf(const Collider& collider);
    // A contact by its place among them, which stays until the next Remove; null past the end.
    TriggerContact* At(int index) {
        return index >= 0 && static_cast<std::size_t>(index) < contacts_.size()
                   ? &contacts_[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int IndexOf(const TriggerContact& contact) const { return static_cast<int>(&contact - contacts_.data()); }

    std::size_t size() const { return contacts_.size(); }
    // Calls f(contact) for each; f may remove the contact it is given, and no other. From the last:
    // a removal moves the last contact, already seen, into the place of the one removed.
    template <class F>
    void ForEach(F f) {
        for (std::size_t i = contacts_.size(); i-- > 0;) f(contacts_[i]);
    }

  private:
    struct Slot {
        const Collider* low = nullptr;  // null: empty
        const Collider* high = nullptr;
        int contact = -1;
    };
    std::size_t SlotOf(const Collider* low, const Collider* high) const;
    void Grow();
    // Points the colliders' lists at the contact that now lies at index.
    void Relink(int index);

    std::vector<TriggerContact> contacts_;
    std::vector<Slot> slots_;  // a power of two, at most half full
};

}  // namespace physics
}  // namespace engine
