/*
 * Starts tweens on transforms and plain values and steers them through handles. A maker fills in a
 * state from the pool, adds it to a runtime's running list and returns a handle that shares the
 * state. Later updates of that list call Begin once, after any delay, and then Apply with uneased
 * progress; the state applies the ease and writes the result. Begin and Apply use the target
 * unchecked, relying on the list to test for orphaned tweens first.
 */
#include "engine/tween/Tween.h"

#include <glm/common.hpp>

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/tween/Curves.h"
#include "engine/tween/TweenMemory.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {

BlockPool& TweenMemory() {
    // Never deleted, so states held by static handles can still return their blocks while the
    // program exits.
    static auto* pool = new BlockPool();
    return *pool;
}

namespace {

enum class Vec3Property { Position, LocalPosition, LocalScale };

glm::vec3 Read(const Transform& t, Vec3Property property) {
    switch (property) {
        case Vec3Property::Position:
            return t.position();
        case Vec3Property::LocalPosition:
            return t.localPosition();
        case Vec3Property::LocalScale:
            return t.localScale();
    }
    return {};
}

void Write(Transform& t, Vec3Property property, glm::vec3 value) {
    switch (property) {
        case Vec3Property::Position:
            t.SetPosition(value);
            break;
        case Vec3Property::LocalPosition:
            t.SetLocalPosition(value);
            break;
        case Vec3Property::LocalScale:
            t.SetLocalScale(value);
            break;
    }
}

struct Vec3Tween : TweenState {
    Vec3Property property;
    glm::vec3 start{0}, end{0};
    void Begin() override { start = Read(*target, property); }
    // The mix also runs past its ends: from 0 to 10, an eased value of 1.1 gives 11.
    void Apply(float p) override { Write(*target, property, glm::mix(start, end, Evaluate(ease, p))); }
};

struct RotationTween : TweenState {
    bool local = false;
    glm::quat start{1, 0, 0, 0}, end{1, 0, 0, 0};
    void Begin() override { start = local ? target->localRotation() : target->rotation(); }
    void Apply(float p) override {
        // glm's slerp turns the shorter way round; the end is set exactly.
        const float e = Evaluate(ease, p);
        const glm::quat q = e == 1.0f ? end : glm::normalize(glm::slerp(start, end, e));
        local ? target->SetLocalRotation(q) : target->SetRotation(q);
    }
};

struct PunchTween : TweenState {
    PunchCurve curve;
    glm::vec3 start{0};
    explicit PunchTween(PunchCurve c) : curve(std::move(c)) {}
    void Begin() override { start = target->localScale(); }
    // Progress goes in uneased because the curve eases each swing by itself; easing it here too
    // would apply the ease twice.
    void Apply(float p) override { target->SetLocalScale(start + curve.OffsetAt(p, ease)); }
};

struct JumpTween : TweenState {
    glm::vec3 start{0}, end{0};
    float power = 0;
    int jumps = 1;
    void Begin() override { start = target->position(); }
    void Apply(float p) override {
        const float e = Evaluate(ease, p);
        glm::vec3 position = glm::mix(start, end, e);
        // The same eased value drives the line and the height, so arcs and travel stay in step.
        // From y 0 to 4 with one jump of power 2, e = 0.5 gives 2 + 2 = 4.
        position.y += JumpHeight(e, power, jumps);
        target->SetPosition(position);
    }
};

template <class T>
struct ValueTween : TweenState {
    InlineFunction<void(T)> setter;
    T from{}, to{};
    void Apply(float p) override {
        // With an empty setter the tween still runs its time and its completion.
        if (setter) setter(from + (to - from) * Evaluate(ease, p));
    }
};

template <class State, class... Args>
std::shared_ptr<State> NewState(Args&&... args) {
    return std::allocate_shared<State>(BlockAllocator<State>(TweenMemory()), std::forward<Args>(args)...);
}

// Common last step of the transform makers. The list and the handle share the state, so the tween
// runs on even if the caller drops the handle. A duration of 0 jumps to the end on the first
// update after any delay.
template <class State>
Tween Start(Transform& transform, std::shared_ptr<State> state, float duration) {
    state->target = &transform;
    state->duration = duration;
    transform.runtime().tweens().Add(state);
    return Tween(std::move(state));
}

Tween MakeVec3(Transform& transform, Vec3Property property, glm::vec3 target, float duration) {
    auto state = NewState<Vec3Tween>();
    state->property = property;
    state->end = target;
    return Start(transform, state, duration);
}

Tween MakeRotation(Transform& transform, bool local, glm::quat target, float duration) {
    auto state = NewState<RotationTween>();
    state->local = local;
    // slerp expects unit quaternions, and an eased value of exactly 1 writes this one as it is.
    state->end = glm::normalize(target);
    return Start(transform, state, duration);
}

template <class T>
Tween MakeValue(T from, T to, float duration, InlineFunction<void(T)> setter) {
    auto state = NewState<ValueTween<T>>();
    // Without this flag the null target would make Orphaned true, and the first update would end
    // the tween silently.
    state->isValue = true;
    state->from = from;
    state->to = to;
    state->setter = std::move(setter);
    state->duration = duration;
    Runtime::Current().tweens().Add(state);
    return Tween(std::move(state));
}

}  // namespace

// ---- handle ----

bool Tween::IsActive() const {
    return state_ && !state_->ended;
}

Tween& Tween::SetEase(Ease ease) {
    if (IsActive()) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Time already waited still counts: after 0.2 s of waiting, a new delay of 0.5 leaves 0.3 s.
    // Once the tween has begun, the delay is fixed.
    if (IsActive() && !state_->begun) state_->delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(InlineFunction<void()> callback) {
    if (IsActive()) state_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    if (IsActive()) {
        // Tells a link whose object is gone from one that was never set, as both leave the Ref
        // empty.
        state_->hasLink = true;
        state_->link = const_cast<Object*>(&object);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    // End marks the state at once, and a completion runs inside this call; the state leaves the
    // list only in Update's sweep.
    if (IsActive()) Tweens::End(*state_, complete);
}

float Tween::duration() const {
    return state_ ? state_->duration : 0.0f;
}
float Tween::elapsed() const {
    return state_ ? state_->elapsed : 0.0f;
}

// ---- makers ----

Tween Move(Transform& transform, glm::vec3 target, float duration) {
    return MakeVec3(transform, Vec3Property::Position, target, duration);
}
Tween LocalMove(Transform& transform, glm::vec3 target, float duration) {
    return MakeVec3(transform, Vec3Property::LocalPosition, target, duration);
}
Tween Scale(Transform& transform, glm::vec3 target, float duration) {
    return MakeVec3(transform, Vec3Property::LocalScale, target, duration);
}
Tween Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, glm::vec3(uniform), duration);
}
// The angles become a single rotation: from no rotation, 270 degrees about one axis turns 90 the
// other way, and 360 does not turn at all.
Tween Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return MakeRotation(transform, false, EulerToQuat(eulerDegrees), duration);
}
Tween Rotate(Transform& transform, glm::quat target, float duration) {
    return MakeRotation(transform, false, target, duration);
}
Tween LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return MakeRotation(transform, true, EulerToQuat(eulerDegrees), duration);
}
Tween LocalRotate(Transform& transform, glm::quat target, float duration) {
    return MakeRotation(transform, true, target, duration);
}

Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // The curve needs the duration for its number of swings, the state for its running time.
    return Start(transform, NewState<PunchTween>(PunchCurve(punch, duration, vibrato, elasticity)), duration);
}

Tween Jump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps, float duration) {
    auto state = NewState<JumpTween>();
    state->end = end;
    state->power = jumpPower;
    state->jumps = numJumps;
    return Start(transform, state, duration);
}

Tween Value(float from, float to, float duration, InlineFunction<void(float)> setter) {
    return MakeValue(from, to, duration, std::move(setter));
}
Tween Value(glm::vec3 from, glm::vec3 to, float duration, InlineFunction<void(glm::vec3)> setter) {
    return MakeValue(from, to, duration, std::move(setter));
}

int Complete(Transform& transform) {
    // Tweens added by a completion during this call are neither ended nor counted.
    return transform.runtime().tweens().Kill(transform, true);
}
int Kill(Transform& transform, bool complete) {
    return transform.runtime().tweens().Kill(transform, complete);
}
int CountOf(const Transform& transform) {
    return transform.runtime().tweens().CountOf(transform);
}

}  // namespace engine::tween
