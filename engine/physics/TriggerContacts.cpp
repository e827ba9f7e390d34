/*
 * Keeps one record per touching pair of colliders in a dense array, indexed by an open-addressed
 * hash table and threaded onto a linked list for each collider. The pair's key is its two
 * addresses in sorted order, so either argument order finds the same record. Lists and table both
 * name contacts by array index, so Remove, which fills its gap with the last record, must mend
 * every index that named that record.
 */
#include "engine/physics/TriggerContacts.h"

#include <utility>

#include "engine/physics/Collider.h"

namespace engine::physics {

namespace {

std::pair<const Collider*, const Collider*> Ordered(const Collider& a, const Collider& b) {
    if (&a < &b) return {&a, &b};
    return {&b, &a};
}

std::size_t HashOf(const Collider* low, const Collider* high) {
    // Each address gets its own odd multiplier, so the two mix differently into the hash.
    const std::uint64_t h = reinterpret_cast<std::uintptr_t>(low) * 0x9E3779B97F4A7C15ull ^
                            reinterpret_cast<std::uintptr_t>(high) * 0xC2B2AE3D27D4EB4Full;
    // SlotOf keeps only the low bits, so the high ones are folded down into them first.
    return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

// The slot holding the pair, or the empty one where it would go.
std::size_t TriggerContacts::SlotOf(const Collider* low, const Collider* high) const {
    const std::size_t mask = slots_.size() - 1;
    // Linear probing, wrapping at the end of the table. It stops because Add keeps at least half
    // the slots empty; on an empty table the mask would be meaningless, so callers check or grow
    // first.
    for (std::size_t i = HashOf(low, high) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.low || (slot.low == low && slot.high == high)) return i;
    }
}

void TriggerContacts::Grow() {
    slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, Slot{});
    // Doubling changes the mask and so the home slots, hence every pair is placed anew from
    // contacts_.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        const auto [low, high] = Ordered(*contacts_[i].a, *contacts_[i].b);
        slots_[SlotOf(low, high)] = {low, high, static_cast<int>(i)};
    }
}

TriggerContact* TriggerContacts::Find(const Collider& a, const Collider& b) {
    if (slots_.empty()) return nullptr;
    const auto [low, high] = Ordered(a, b);
    const Slot& slot = slots_[SlotOf(low, high)];
    return slot.low ? &contacts_[static_cast<std::size_t>(slot.contact)] : nullptr;
}

TriggerContact& TriggerContacts::Add(Collider& a, Collider& b) {
    // A known pair is returned as it stands, keeping the a and b of its first Add.
    if (TriggerContact* known = Find(a, b)) return *known;
    // With 16 slots the ninth contact makes 18 > 16 and doubles the table to 32. Growing comes
    // before the slot is chosen, since a slot picked earlier would be lost.
    if ((contacts_.size() + 1) * 2 > slots_.size()) Grow();
    const auto [low, high] = Ordered(a, b);
    const int index = static_cast<int>(contacts_.size());
    slots_[SlotOf(low, high)] = {low, high, index};
    TriggerContact& contact = contacts_.emplace_back();
    contact.a = &a;
    contact.b = &b;
    for (int side = 0; side < 2; ++side) {
        Collider& c = side == 0 ? a : b;
        // The new contact becomes the head of each collider's list, so its previous stays -1 on
        // both sides.
        contact.next[side] = c.firstContact_;
        if (c.firstContact_ >= 0) {
            TriggerContact& first = contacts_[static_cast<std::size_t>(c.firstContact_)];
            // The collider may be a in one contact and b in its neighbour, so the neighbour's side
            // is looked up rather than assumed.
            first.previous[first.SideOf(c)] = index;
        }
        c.firstContact_ = index;
    }
    return contact;
}

void TriggerContacts::Relink(int index) {
    const TriggerContact& contact = contacts_[static_cast<std::size_t>(index)];
    for (int side = 0; side < 2; ++side) {
        Collider& c = side == 0 ? *contact.a : *contact.b;
        if (const int p = contact.previous[side]; p >= 0) {
            TriggerContact& before = contacts_[static_cast<std::size_t>(p)];
            before.next[before.SideOf(c)] = index;
        } else {
            c.firstContact_ = index;
        }
        if (const int n = contact.next[side]; n >= 0) {
            TriggerContact& after = contacts_[static_cast<std::size_t>(n)];
            after.previous[after.SideOf(c)] = index;
        }
    }
}

void TriggerContacts::Remove(TriggerContact& contact) {
    // Valid only for a reference into contacts_, not for a copy of a contact.
    const int index = static_cast<int>(&contact - contacts_.data());
    for (int side = 0; side < 2; ++side) {
        Collider& c = side == 0 ? *contact.a : *contact.b;
        const int next = contact.next[side];
        const int previous = contact.previous[side];
        if (next >= 0) {
            TriggerContact& after = contacts_[static_cast<std::size_t>(next)];
            after.previous[after.SideOf(c)] = previous;
        }
        if (previous >= 0) {
            TriggerContact& before = contacts_[static_cast<std::size_t>(previous)];
            before.next[before.SideOf(c)] = next;
        } else {
            c.firstContact_ = next;
        }
    }
    // Out of the table: the slots after it that belong nearer their home move back into the hole,
    // so a lookup never meets a gap before its pair.
    const auto [low, high] = Ordered(*contact.a, *contact.b);
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = SlotOf(low, high);
    for (std::size_t i = (hole + 1) & mask; slots_[i].low; i = (i + 1) & mask) {
        const std::size_t home = HashOf(slots_[i].low, slots_[i].high) & mask;
        // A slot moves only if its home is not after the hole. With the hole at 3, an entry at 5
        // whose home is 2 moves (3 >= 2), while one whose home is 4 stays (1 < 2). The mask keeps
        // these distances right across the wrap.
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            slots_[hole] = slots_[i];
            hole = i;
        }
    }
    slots_[hole] = Slot{};
    // The last contact fills its place.
    const int last = static_cast<int>(contacts_.size()) - 1;
    if (index != last) {
        // Unlinking came first, so if the last contact was a neighbour of the removed one, the
        // links copied here are already mended.
        contacts_[static_cast<std::size_t>(index)] = contacts_.back();
        const TriggerContact& moved = contacts_[static_cast<std::size_t>(index)];
        const auto [movedLow, movedHigh] = Ordered(*moved.a, *moved.b);
        slots_[SlotOf(movedLow, movedHigh)].contact = index;
        Relink(index);
    }
    contacts_.pop_back();
}

TriggerContact* TriggerContacts::FirstOf(const Collider& collider) {
    return collider.firstContact_ >= 0 ? &contacts_[static_cast<std::size_t>(collider.firstContact_)]
                                       : nullptr;
}

}  // namespace engine::physics
