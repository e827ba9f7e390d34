/*
 * Builds the gift list from the configured data on first access, then answers by scanning it in
 * order for gifts not yet received. Both searches go through Items(), so callers need no separate
 * initialization call.
 */
#include "items/gifts/GiftsQueue.h"

#include <algorithm>

#include "engine/Errors.h"

namespace Templates::ItemSystems::GiftSystem {

std::vector<GiftItem>& GiftsQueue::Items() {
    if (!items_) InitializeItems();
    return *items_;
}

void GiftsQueue::InitializeItems() {
    auto& items = items_.emplace();
    items.reserve(_receivingQueue.size());
    for (const auto& data : _receivingQueue) items.emplace_back(data);
}

GiftItem& GiftsQueue::Next() {
    for (GiftItem& gift : Items())
        if (!gift.IsReceived()) return gift;
    throw engine::NoMatchingElement();
}

// An empty queue counts as all received.
bool GiftsQueue::IsAllReceived() {
    const std::vector<GiftItem>& items = Items();
    return std::all_of(items.begin(), items.end(), [](const GiftItem& gift) { return gift.IsReceived(); });
}

}  // namespace Templates::ItemSystems::GiftSystem
