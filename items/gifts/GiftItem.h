#pragma once
// The stored state of one gift: its progress in percent and whether it was received.
#include <cstdint>
#include <memory>
#include <string>

#include "core/PersistentProperty.h"
#include "items/gifts/GiftItemData.h"

namespace Templates::ItemSystems::GiftSystem {

class GiftItem {
  public:
    // What the gift panel should offer next.
    enum class GiftStatus : std::int32_t {
        UnlockedToUse = 0,
        UnlockedToShop = 1,
        UnlockedToShopForOneVideo = 2,
        LockedCanBeBoosted = 3,
        LockedCanNotBeBoosted = 4,
    };

    explicit GiftItem(std::shared_ptr<GiftItemData> giftData);

    const std::string& Name() const { return giftData_->InventoryData->Name; }
    const std::string& Icon() const { return giftData_->InventoryData->Icon; }
    GiftSystem::UnlockType UnlockType() const { return giftData_->UnlockType; }
    int IncreaseValue() const { return giftData_->IncreaseValue; }
    bool CanBeBoosted() const { return giftData_->CanBeBoosted; }
    int BoostValue() const { return giftData_->BoostValue; }

    int ReceiveProgress() const { return receiveProgress_.Value(); }
    bool IsReceived() const { return isReceived_.Value(); }

    void IncreaseProgress(int value);
    void IncreaseProgress() { IncreaseProgress(IncreaseValue()); }
    void BoostProgress() { IncreaseProgress(BoostValue()); }
    // Receives the gift once its progress reaches 100; not guarded against doing it again.
    void TryReceive();
    bool IsReceiveProgressReached() const { return ReceiveProgress() >= 100; }
    GiftStatus CurrentStatus() const;

  private:
    std::shared_ptr<GiftItemData> giftData_;
    PersistentProperty<int> receiveProgress_;
    PersistentProperty<bool> isReceived_;
};

}  // namespace Templates::ItemSystems::GiftSystem
