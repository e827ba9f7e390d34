/*
 * Hides a callable's type behind ops_, a pointer to a static table of functions for calling,
 * copying, moving and destroying it. The constructor picks the table: kInline when the callable
 * sits in storage_, kOnHeap when storage_ holds a pointer to it. The other members go through that
 * table without asking which case it is. A null ops_ means empty, and then storage_ holds nothing
 * to read or destroy.
 */
#pragma once
// A callable held by value, like std::function, but with room inside for the lambdas the game
// writes (a few handles captured): making one allocates nothing, where std::function would for
// anything over two pointers. Bigger callables still work; they go to the heap.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 64>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}
    // The first test leaves copies of a non-const InlineFunction to the copy constructor, which
    // this template would otherwise beat.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    InlineFunction(F&& f) {
        using Stored = std::decay_t<F>;
        // Types that can be null are tested, as a stored null would make operator bool say true.
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored> ||
                      requires(const Stored& s) { s == nullptr; }) {
            if (f == nullptr) return;  // an empty std::function or null pointer stays empty
        }
        if constexpr (Fits<Stored>()) {
            ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(f));
            ops_ = &kInline<Stored>;
        } else {
            *reinterpret_cast<Stored**>(storage_) = new Stored(std::forward<F>(f));
            ops_ = &kOnHeap<Stored>;
        }
    }
    InlineFunction(const InlineFunction& other) : ops_(other.ops_) {
        if (ops_) ops_->copy(storage_, other.storage_);
    }
    // The source is marked empty because move leaves its storage destroyed; its destructor must
    // not destroy it again.
    InlineFunction(InlineFunction&& other) noexcept : ops_(std::exchange(other.ops_, nullptr)) {
        if (ops_) ops_->move(storage_, other.storage_);
    }
    // Taken by value, so a copy that throws does so before Reset and the old callable stays.
    InlineFunction& operator=(InlineFunction other) noexcept {
        Reset();
        ops_ = std::exchange(other.ops_, nullptr);
        if (ops_) ops_->move(storage_, other.storage_);
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->call(storage_, std::forward<Args>(args)...);
    }

  private:
    struct Ops {
        R (*call)(const void* storage, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from);  // leaves `from` destroyed
        void (*destroy)(void* storage);
    };
    template <class F>
    static constexpr bool Fits() {
        // Moving an InlineFunction is noexcept, so a callable whose move may throw goes to the
        // heap, where a move only passes the pointer on. With the default Capacity, 64 bytes fit
        // and 72 do not.
        return sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<F>;
    }
    template <class F>
    static constexpr Ops kInline{
        [](const void* s, Args&&... args) -> R {
            return std::invoke(*const_cast<F*>(static_cast<const F*>(s)), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { ::new (to) F(*static_cast<const F*>(from)); },
        [](void* to, void* from) {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* s) { static_cast<F*>(s)->~F(); },
    };
    template <class F>
    static constexpr Ops kOnHeap{
        [](const void* s, Args&&... args) -> R {
            return std::invoke(**static_cast<F* const*>(s), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { *static_cast<F**>(to) = new F(**static_cast<F* const*>(from)); },
        [](void* to, void* from) { *static_cast<F**>(to) = *static_cast<F**>(from); },
        [](void* s) { delete *static_cast<F**>(s); },
    };
    // ops_ is cleared before destroy runs, so the object already reads empty while the callable's
    // destructor works.
    void Reset() {
        if (ops_) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    // The call reads both: the operations first, beside the start of the storage.
    const Ops* ops_ = nullptr;
    alignas(std::max_align_t) unsigned char storage_[Capacity];
};

}  // namespace engine
