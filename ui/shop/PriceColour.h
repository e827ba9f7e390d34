#pragma once
// The colour of a price: white when the player can pay it, red when not.
#include <glm/vec4.hpp>

namespace Templates::ItemSystems::ShopSystem::UI {

inline glm::vec4 PriceColour(bool playerHasCurrency) {
    return playerHasCurrency ? glm::vec4(1, 1, 1, 1) : glm::vec4(1, 0, 0, 1);
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
