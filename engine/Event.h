#pragma once
// A callback list: join appends, leave removes the most recent entry with the same object and the
// same operation, raise calls the entries as they stood when the raise began, in joining order.
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Identity of a callback: the object it acts on and the operation (member function) it calls.
struct CallbackId {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    unsigned char operation[2 * sizeof(void*) * 2] = {};

    template <class T, class Fn>
    static CallbackId Of(const T* object, Fn operation) {
        static_assert(sizeof(Fn) <= sizeof(CallbackId::operation));
        CallbackId id;
        id.object = object;
        id.type = &typeid(Fn);
        std::memcpy(id.operation, &operation, sizeof(Fn));
        return id;
    }
    // A lambda joins under a token of the caller's choosing (usually its owner).
    static CallbackId Token(const void* token) {
        CallbackId id;
        id.object = token;
        return id;
    }
    friend bool operator==(const CallbackId& a, const CallbackId& b) {
        if (a.object != b.object) return false;
        if (a.type == nullptr || b.type == nullptr) return a.type == b.type;
        return *a.type == *b.type && std::memcmp(a.operation, b.operation, sizeof(a.operation)) == 0;
    }
};

template <class... Args>
class Event {
  public:
    using Function = std::function<void(Args...)>;

    template <class T>
    void Join(T* object, void (T::*operation)(Args...)) {
        entries_.push_back({CallbackId::Of(object, operation),
                            [object, operation](Args... args) { (object->*operation)(args...); }});
    }
    template <class T>
    void Leave(T* object, void (T::*operation)(Args...)) {
        Remove(CallbackId::Of(object, operation));
    }
    void Join(const void* token, Function function) {
        entries_.push_back({CallbackId::Token(token), std::move(function)});
    }
    void Leave(const void* token) { Remove(CallbackId::Token(token)); }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) entry.function(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    bool Contains(const CallbackId& id) const {
        for (const Entry& e : entries_)
            if (e.id == id) return true;
        return false;
    }

  private:
    struct Entry {
        CallbackId id;
        Function function;
    };
    void Remove(const CallbackId& id) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->id == id) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }
    std::vector<Entry> entries_;
};

}  // namespace engine
