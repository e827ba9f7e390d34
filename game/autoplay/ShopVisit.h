#pragma once
// What the bot does in the shop, through the shop's own buttons. Before the first level it names
// what the creature wears, one line per group; before each level it opens the shop, looks through
// the tabs, buys the cheapest item it can pay for (whatever the currency), equips it and closes:
//   wears <item>             (or "wears nothing in <group>")
//   bought <item> for <price> <currency>
// Videos count as payable until one is asked for and no reward comes.
#include <iosfwd>

#include "engine/Runtime.h"
#include "game/autoplay/Stepper.h"

namespace game::autoplay {

class ShopVisit {
  public:
    ShopVisit(engine::Runtime& runtime, Stepper& stepper, std::ostream& out)
        : runtime_(runtime), stepper_(stepper), out_(out), finger_(runtime.input()) {}

    void PrintWorn();
    // Does nothing in a scene without a shop, or with the shop hidden.
    void BeforeLevel();

  private:
    engine::Runtime& runtime_;
    Stepper& stepper_;
    std::ostream& out_;
    Finger finger_;
    bool videosPay_ = true;
};

}  // namespace game::autoplay
