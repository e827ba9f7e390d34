#pragma once
// A component with an enabled flag and the lifecycle hooks the runtime calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Slabs.h"

namespace engine {

class Collider;

// The per-frame hooks; the runtime walks a list per hook of exactly the behaviours that have it.
using FrameHooks = unsigned char;
inline constexpr FrameHooks kFixedUpdateHook = 1;
inline constexpr FrameHooks kUpdateHook = 2;
inline constexpr FrameHooks kLateUpdateHook = 4;
inline constexpr FrameHooks kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
// Beside them in a behaviour's flags: whether it has trigger hooks.
inline constexpr FrameHooks kTriggerHooks = 8;

class Behaviour : public Component {
  public:
    Behaviour() { SetIsBehaviour(); }
    ~Behaviour() override;

    // Behaviours lie in slabs by size (engine/Slabs.h); an over-aligned one comes from the heap.
    static void* operator new(std::size_t bytes) {
        return detail::AllocateBehaviour(bytes, detail::IdleBehaviours::active());
    }
    static void operator delete(void* block, std::size_t bytes) noexcept {
        detail::FreeBehaviour(block, bytes);
    }
    static void* operator new(std::size_t bytes, std::align_val_t align) {
        return ::operator new(bytes, align);
    }
    static void operator delete(void* block, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && objectActive(); }
    // Whether its type has OnTriggerEnter or OnTriggerExit of its own: trigger reports pass over
    // those that do not.
    bool hearsTriggers() const { return (hooks_ & kTriggerHooks) != 0; }
    // When it was first awoken, among all behaviours of the runtime; 0 before.
    std::uint64_t creationOrder() const { return order_; }

    // Runs the routine at once up to its first wait; it belongs to this behaviour from then on.
    void StartCoroutine(Routine routine);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Runtime;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class RunningList;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    // In this order the fields fill the component's tail and a behaviour takes 72 bytes.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool running_ = false;        // started, enabled, active and alive: in the runtime's hook lists
    // Until the type is known (a component built elsewhere than MakeComponent), every hook.
    FrameHooks hooks_ = kAllFrameHooks | kTriggerHooks;
    unsigned routineEpoch_ = 0;
    std::uint64_t order_ = 0;  // creation order, given when first awoken; 0 until then
};

// The hook passes stream through behaviours: a field more that spills past the component's tail
// costs every pass 8 bytes a behaviour.
static_assert(sizeof(void*) != 8 || sizeof(Behaviour) <= 72, "Behaviour grew past 72 bytes");

// The per-frame hooks T overrides. One that cannot be told (overloaded, not accessible) counts as
// overridden, which only costs a call.
template <class T>
constexpr FrameHooks FrameHooksOf() {
    using Inherited = void (Behaviour::*)();
    FrameHooks hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; })
        hooks |= kFixedUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Inherited>; })
        hooks |= kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; })
        hooks |= kLateUpdateHook;
    return hooks;
}

// Whether T overrides a trigger hook, told as FrameHooksOf tells.
template <class T>
constexpr bool HearsTriggers() {
    using Inherited = void (Behaviour::*)(Collider&);
    return !requires {
        requires std::is_same_v<decltype(&T::OnTriggerEnter), Inherited>;
    }
    || !requires {
        requires std::is_same_v<decltype(&T::OnTriggerExit), Inherited>;
    };
}

// Builds a component; a behaviour also learns which per-frame and trigger hooks its type has, and
// one without per-frame hooks goes with the idle (engine/Slabs.h).
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    const detail::IdleBehaviours idle(FrameHooksOf<T>() == 0 || detail::IdleBehaviours::active());
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        component->hooks_ = FrameHooksOf<T>() | (HearsTriggers<T>() ? kTriggerHooks : 0);
    }
    return component;
}

// The behaviour a component is, without a dynamic_cast.
inline Behaviour* AsBehaviour(Component* component) {
    return component->isBehaviour() ? static_cast<Behaviour*>(component) : nullptr;
}
inline const Behaviour* AsBehaviour(const Component* component) {
    return component->isBehaviour() ? static_cast<const Behaviour*>(component) : nullptr;
}

}  // namespace engine
