#include "engine/physics/TriggerContacts.h"

#include "engine/physics/Collider.h"

namespace engine::physics {

TriggerContacts::TriggerContacts() : byPair_(nodes_) {}

TriggerContact* TriggerContacts::Find(Collider& a, Collider& b) {
    const auto it = byPair_.find(KeyOf(a, b));
    return it == byPair_.end() ? nullptr : &it->second;
}

TriggerContact& TriggerContacts::Add(Collider& a, Collider& b) {
    TriggerContact& contact = byPair_[KeyOf(a, b)];
    contact.a = &a;
    contact.b = &b;
    for (int side = 0; side < 2; ++side) {
        Collider& c = side == 0 ? a : b;
        contact.next[side] = c.firstContact_;
        if (c.firstContact_) c.firstContact_->previous[c.firstContact_->SideOf(c)] = &contact;
        c.firstContact_ = &contact;
    }
    return contact;
}

void TriggerContacts::Remove(TriggerContact& contact) {
    for (int side = 0; side < 2; ++side) {
        Collider& c = side == 0 ? *contact.a : *contact.b;
        TriggerContact* next = contact.next[side];
        TriggerContact* previous = contact.previous[side];
        if (next) next->previous[next->SideOf(c)] = previous;
        if (previous) {
            previous->next[previous->SideOf(c)] = next;
        } else {
            c.firstContact_ = next;
        }
    }
    byPair_.erase(KeyOf(*contact.a, *contact.b));
}

TriggerContact* TriggerContacts::FirstOf(const Collider& collider) {
    return collider.firstContact_;
}

}  // namespace engine::physics
