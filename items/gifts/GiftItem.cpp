/*
 * Stores a gift's progress and received flag, and unlocks the shop and inventory items of the same
 * name once progress reaches 100. Each increase is stored first and then checked by TryReceive.
 * CurrentStatus derives the panel's state from the flag, the unlock type and the shop's price.
 */
#include "items/gifts/GiftItem.h"

#include <algorithm>
#include <limits>

#include "items/inventory/Inventory.h"
#include "items/shop/Shop.h"

namespace Templates::ItemSystems::GiftSystem {

using InventorySystem::Inventory;
using ShopSystem::Shop;

// giftData_ has to be initialised first, since Name() reads it to build both storage keys. Gifts
// whose items share a name share their stored state, and renaming an item leaves its old progress
// behind.
GiftItem::GiftItem(std::shared_ptr<GiftItemData> giftData)
    : giftData_(std::move(giftData)),
      receiveProgress_(Name() + "ReceiveProgress", 0),
      isReceived_(Name() + "IsReceived", false) {}

void GiftItem::IncreaseProgress(int value) {
    // Progress is not capped, but it saturates rather than wrapping round to a negative number.
    const std::int64_t sum = std::int64_t{ReceiveProgress()} + value;
    receiveProgress_.SetValue(static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    TryReceive();
}

void GiftItem::TryReceive() {
    if (ReceiveProgress() < 100) return;
    isReceived_.SetValue(true);
    switch (UnlockType()) {
        case UnlockType::UnlockToUse:
            Shop::Instance().GetItem(Name()).UnlockToShop();
            Inventory::Instance().GetItem(Name()).UnlockToUse();
            break;
        case UnlockType::UnlockToShop:
            Shop::Instance().GetItem(Name()).UnlockToShop();
            break;
    }
}

GiftItem::GiftStatus GiftItem::CurrentStatus() const {
    const bool received = IsReceived();
    if (received && UnlockType() == UnlockType::UnlockToUse) return GiftStatus::UnlockedToUse;
    if (received && UnlockType() == UnlockType::UnlockToShop)
        return Shop::Instance().GetItem(Name()).IsPriceEqualsOneVideo()
                   ? GiftStatus::UnlockedToShopForOneVideo
                   : GiftStatus::UnlockedToShop;
    if (!received) return CanBeBoosted() ? GiftStatus::LockedCanBeBoosted : GiftStatus::LockedCanNotBeBoosted;
    // Reached only by a received gift whose unlock type is neither of the two handled above.
    throw engine::GameError("Not specified type.");
}

}  // namespace Templates::ItemSystems::GiftSystem
