#pragma once
// Scene objects and components are Objects; a Ref to one reads as empty once it is destroyed.
#include <cstdint>
#include <string>

#include "engine/Life.h"
#include "engine/TypeName.h"

namespace engine {

template <class... Args>
class Callback;

class Object {
  public:
    Object() : life_(Life::Begin()) {}
    virtual ~Object() { life_.Free(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity of this object for the whole run; never reused.
    std::uint64_t InstanceId() const { return life_.id(); }
    bool IsAlive() const { return life_.alive(); }

  private:
    template <class T>
    friend class Ref;
    template <class... Args>
    friend class Callback;
    friend class Runtime;
    friend class GameObject;
    void MarkDestroyed() { life_.End(); }

    Life life_;
};

namespace detail {
[[noreturn]] void FailEmptyRef(const std::string& type);
}

// A weak, typed handle. Compares and converts like a pointer, but is empty after destruction.
// Reaching through an empty one (-> or *) throws EmptyReferenceError, which the runtime logs at the
// callback boundary: a required field that lost its object fails the step that uses it.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->life_;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.alive() ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() {
        ptr_ = nullptr;
        life_ = {};
    }
    // The id of the object it was made from, also once that is destroyed; 0 for an empty handle.
    std::uint64_t InstanceId() const { return life_.id(); }

  private:
    T* Checked() const {
        T* object = Get();
        if (!object) [[unlikely]]
            detail::FailEmptyRef(TypeName<T>());
        return object;
    }

    T* ptr_ = nullptr;
    Life life_;
};

// Comparisons see through to the live object: a destroyed one compares equal to nullptr.
template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.Get() == b.Get();
}
template <class T, class U>
bool operator==(const Ref<T>& a, U* b) {
    return a.Get() == b;
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.Get() == nullptr;
}

template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine
