#pragma once
// A callback list: join appends, leave removes the most recent entry with the same object and the
// same operation (or token), raise calls the entries as they stood when the raise began, in joining
// order. An entry whose owner is an engine::Object is never called once that owner is destroyed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Callback.h"

namespace engine {

template <class... Args>
class Event {
  public:
    Event() = default;
    // A copy holds the entries a raise would call now.
    Event(const Event& other) {
        for (const Entry& entry : other.entries_)
            if (Called(entry)) entries_.push_back({entry.callback});
    }
    // Takes the entries a raise of `other` would call now; a raise in progress goes on with its own.
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        Event copy(other);
        Clear();
        for (Entry& entry : copy.entries_) entries_.push_back(std::move(entry));
        return *this;
    }
    ~Event();

    template <class T>
    void Join(T* object, void (T::*operation)(Args...)) {
        Add(Callback<Args...>(object, operation));
    }
    template <class Owner, class F>
    void Join(const Owner* owner, F&& function) {
        Add(Callback<Args...>(owner, std::forward<F>(function)));
    }
    template <class T>
    void Leave(T* object, void (T::*operation)(Args...)) {
        Remove(CallbackId::Of(object, operation));
    }
    void Leave(const void* owner) { Remove(CallbackId::Token(owner)); }
    // Room for `count` entries, so that joins up to that many allocate nothing.
    void Reserve(std::size_t count) { entries_.reserve(count); }

    // Allocates nothing: it walks the entries by index up to the count at its start.
    void Raise(Args... args);
    void operator()(Args... args) { Raise(args...); }

    // The entries a raise would call now.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), Called));
    }
    bool Empty() const { return Count() == 0; }
    bool Contains(const CallbackId& id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return Called(e) && e.callback.id() == id; });
    }
    void Clear();

  private:
    struct Entry {
        Callback<Args...> callback;
        // 0, or the leave count at which it was left during a raise; it goes when the raises end.
        std::uint64_t leftAt = 0;
    };
    // One raise in progress; raises of the same list nest on the stack.
    struct Raising {
        Raising* outer;
        std::uint64_t began;          // the leave count when it began
        std::vector<Entry>* entries;  // the list's, or `orphans` of the outermost once it is destroyed
        std::vector<Entry> orphans;   // the entries of a list destroyed during its own raise
        bool listGone = false;
    };

    static bool Called(const Entry& e) { return e.leftAt == 0 && e.callback.Live(); }
    void Add(Callback<Args...> callback);
    void Remove(const CallbackId& id);
    void EndRaise(Raising& raising);
    void Compact();

    std::vector<Entry> entries_;
    Raising* raising_ = nullptr;  // the innermost raise in progress
    std::uint64_t leaves_ = 0;    // leaves during the raises in progress
    bool dirty_ = false;          // a left or dead entry waits to be dropped
};

template <class... Args>
Event<Args...>::~Event() {
    if (!raising_) return;
    // Destroyed by one of its own callbacks: the raises in progress go on in storage of their own.
    Raising* outermost = raising_;
    while (outermost->outer) outermost = outermost->outer;
    outermost->orphans = std::move(entries_);
    for (Raising* r = raising_; r; r = r->outer) {
        r->entries = &outermost->orphans;
        r->listGone = true;
    }
}

template <class... Args>
void Event<Args...>::Raise(Args... args) {
    Raising raising{raising_, leaves_, &entries_, {}};
    raising_ = &raising;
    struct End {
        Event& list;
        Raising& raising;
        ~End() {
            if (!raising.listGone) list.EndRaise(raising);
        }
    } end{*this, raising};

    // Entries joined during the raise lie beyond the count; nothing is erased before the raises end.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = (*raising.entries)[i];
        if (entry.leftAt != 0 && entry.leftAt <= raising.began) continue;  // left before this raise
        if (!entry.callback.Live()) {
            if (!raising.listGone) dirty_ = true;
            continue;
        }
        entry.callback(args...);
    }
}

template <class... Args>
void Event<Args...>::EndRaise(Raising& raising) {
    raising_ = raising.outer;
    if (!raising_ && dirty_) Compact();
}

template <class... Args>
void Event<Args...>::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !Called(e); });
    leaves_ = 0;
    dirty_ = false;
}

template <class... Args>
void Event<Args...>::Add(Callback<Args...> callback) {
    // Dead entries go before the list grows, so a list that outlives its joiners stays small.
    if (!raising_ && entries_.size() == entries_.capacity()) Compact();
    entries_.push_back({std::move(callback)});
}

template <class... Args>
void Event<Args...>::Remove(const CallbackId& id) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (!Called(entry) || !(entry.callback.id() == id)) continue;
        if (raising_) {
            entry.leftAt = ++leaves_;
            dirty_ = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

template <class... Args>
void Event<Args...>::Clear() {
    if (!raising_) {
        entries_.clear();
        return;
    }
    const std::uint64_t stamp = ++leaves_;
    for (Entry& entry : entries_)
        if (entry.leftAt == 0) entry.leftAt = stamp;
    dirty_ = true;
}

}  // namespace engine
