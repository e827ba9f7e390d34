#pragma once
// An ordinary list of update callbacks (duplicates allowed, joining order) walked by checked passes:
// changing the list from inside its own pass makes the pass fail with the collection-modified error.
// An entry whose owner object is destroyed is skipped and matches no stop.
#include <cstddef>
#include <vector>

#include "core/UpdateManager/UpdateCallback.h"

namespace Templates::UpdateManager {

class UpdateList {
  public:
    explicit UpdateList(std::size_t capacity);

    void Add(UpdateCallback callback);
    // Removes the first live entry with the same identity; nothing happens if there is none.
    void Remove(const UpdateCallback& callback);
    // Calls every entry in list order; an error from a callback ends the pass.
    void Run();

    std::size_t Count() const { return entries_.size(); }
    std::size_t Capacity() const { return entries_.capacity(); }

  private:
    void BeforeChange();

    std::size_t capacity_;
    std::vector<UpdateCallback> entries_;
    unsigned long version_ = 0;
    int passes_ = 0;
    // Storage a running pass still executes from; freed when the pass is over.
    std::vector<std::vector<UpdateCallback>> retired_;
};

}  // namespace Templates::UpdateManager
