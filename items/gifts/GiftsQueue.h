#pragma once
// The gifts in the order in which they are earned; the first one not received is the current one.
#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/serialize/FieldMark.h"
#include "items/gifts/GiftItem.h"

namespace Templates::ItemSystems::GiftSystem {

class GiftsQueue : public Singleton<GiftsQueue> {
  public:
    std::vector<std::shared_ptr<GiftItemData>> _receivingQueue;

    template <class V>
    void Fields(V& v) {
        v("receivingQueue", _receivingQueue, engine::kRequired);
    }

    std::vector<GiftItem>& Items();
    void InitializeItems();
    // The first gift not received; raises when there is none, so callers ask IsAllReceived first.
    GiftItem& Next();
    bool IsAllReceived();

  private:
    std::optional<std::vector<GiftItem>> items_;
};

}  // namespace Templates::ItemSystems::GiftSystem
