#pragma once
// One callback of a list: what it calls, the identity it is left by, and a weak hold on an owner that
// is an engine::Object, so a callback whose owner is destroyed is never called.
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Object.h"

namespace engine {

// Identity of a callback: the object it acts on and the operation (member function) it calls; a
// lambda has its owner, or a token of the caller's choosing, and no operation.
struct CallbackId {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    unsigned char operation[2 * sizeof(void*)] = {};

    template <class T, class Fn>
    static CallbackId Of(const T* object, Fn operation) {
        static_assert(sizeof(Fn) <= sizeof(CallbackId::operation));
        CallbackId id;
        id.object = object;
        id.type = &typeid(Fn);
        std::memcpy(id.operation, &operation, sizeof(Fn));
        return id;
    }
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

namespace detail {
// A function object to call with Args; a member function joins with its object instead.
template <class F>
concept NotMemberPointer = !std::is_member_pointer_v<std::decay_t<F>>;
template <class F, class... Args>
concept CallableWith = NotMemberPointer<F> && std::invocable<std::decay_t<F>, Args...>;
}  // namespace detail

template <class... Args>
class Callback {
  public:
    // A member function of an object: the identity is all it needs, nothing is allocated.
    template <class T>
    Callback(T* object, void (T::*operation)(Args...))
        : id_(CallbackId::Of(object, operation)), owner_(LifeOf(object)), call_(&CallMember<T>) {}

    // A function object under its owner (or a token). It is stored once on the heap and stays there
    // while lists grow and copy, so a call survives its list changing under it.
    template <class Owner, detail::CallableWith<Args...> F>
    Callback(const Owner* owner, F&& function)
        : id_(CallbackId::Token(owner)),
          owner_(LifeOf(owner)),
          function_(std::make_shared<std::decay_t<F>>(std::forward<F>(function))),
          call_(&CallFunction<std::decay_t<F>>) {}

    const CallbackId& id() const { return id_; }

    // False once an owner that is an engine::Object is destroyed; any other owner counts as live.
    bool Live() const { return owner_.id() == 0 || owner_.alive(); }

    // Reads what it needs before the call: the Callback itself may move while the call runs.
    void operator()(Args... args) const { call_(*this, args...); }

  private:
    template <class T>
    static Life LifeOf(const T* owner) {
        if constexpr (std::is_base_of_v<Object, T>)
            return owner ? static_cast<const Object*>(owner)->life_ : Life();
        else
            return Life();
    }
    template <class T>
    static void CallMember(const Callback& self, Args... args) {
        T* object = static_cast<T*>(const_cast<void*>(self.id_.object));
        void (T::*operation)(Args...);
        std::memcpy(&operation, self.id_.operation, sizeof(operation));
        (object->*operation)(args...);
    }
    template <class F>
    static void CallFunction(const Callback& self, Args... args) {
        F& function = *static_cast<F*>(self.function_.get());
        function(args...);
    }

    CallbackId id_;
    Life owner_;  // of no object: the owner is not an engine::Object
    std::shared_ptr<void> function_;
    void (*call_)(const Callback&, Args...);
};

}  // namespace engine
