#include "core/UpdateManager/UpdateList.h"

#include <algorithm>
#include <utility>

#include "engine/Errors.h"

namespace Templates::UpdateManager {

UpdateList::UpdateList(std::size_t capacity) : capacity_(capacity) {
    entries_.reserve(capacity);
}

void UpdateList::Add(UpdateCallback callback) {
    BeforeChange();
    entries_.push_back(std::move(callback));
}

void UpdateList::Remove(const UpdateCallback& callback) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const UpdateCallback& entry) {
        return entry.Live() && entry.id() == callback.id();
    });
    if (it == entries_.end()) return;
    const auto index = it - entries_.begin();
    BeforeChange();  // may replace the storage
    entries_.erase(entries_.begin() + index);
}

// A change during a pass must not destroy the callback that is running: its storage is kept aside
// and the list goes on in a copy. The pass notices the new version and fails after the callback.
void UpdateList::BeforeChange() {
    ++version_;
    if (passes_ == 0) return;
    retired_.push_back(std::move(entries_));
    entries_.reserve(std::max(capacity_, retired_.back().size() + 1));
    entries_.assign(retired_.back().begin(), retired_.back().end());
}

void UpdateList::Run() {
    struct PassScope {
        UpdateList& list;
        explicit PassScope(UpdateList& l) : list(l) { ++list.passes_; }
        ~PassScope() {
            if (--list.passes_ == 0) list.retired_.clear();
        }
    } scope(*this);

    const unsigned long version = version_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Live()) entries_[i]();
        if (version_ != version) throw engine::CollectionModified();
    }
}

}  // namespace Templates::UpdateManager
