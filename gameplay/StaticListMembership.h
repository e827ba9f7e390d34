#pragma once
// A place in one of the game-wide static callback lists (finish, wall hit, absorb). Those lists outlive
// every scene, so the member leaves when its behaviour is destroyed and, should a runtime be torn down
// without destroy hooks, at the latest when the behaviour's memory goes.
#include "engine/Event.h"

namespace gameplay {

template <class Owner, class... Args>
class StaticListMembership {
  public:
    using Operation = void (Owner::*)(Args...);

    StaticListMembership() = default;
    StaticListMembership(const StaticListMembership&) = delete;
    StaticListMembership& operator=(const StaticListMembership&) = delete;
    ~StaticListMembership() { Leave(); }

    void Join(engine::Event<Args...>& list, Owner* owner, Operation operation) {
        Leave();
        list.Join(owner, operation);
        list_ = &list;
        owner_ = owner;
        operation_ = operation;
    }
    // Leaves once; further calls do nothing, so an earlier entry of the same owner is never taken.
    void Leave() {
        if (!list_) return;
        list_->Leave(owner_, operation_);
        list_ = nullptr;
    }
    bool joined() const { return list_ != nullptr; }

  private:
    engine::Event<Args...>* list_ = nullptr;
    Owner* owner_ = nullptr;
    Operation operation_ = nullptr;
};

}  // namespace gameplay
