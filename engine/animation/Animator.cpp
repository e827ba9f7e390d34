/*
 * Steps an animator through its states and keeps the parameters that decide the steps. Parameters
 * live in values_, built once by EnsureBuilt; transitions are checked through links_, which
 * Prepare has Compile make again when a list's storage or size has changed. Each Update advances
 * the clocks, then Evaluate takes at most one transition, which goes through CrossFade to Enter
 * like a call from outside. settled_ lets idle frames skip the checks, so whatever can alter their
 * outcome has to clear it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <string>

#include "engine/Excerpt.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
// Greater and Less are strict, and Equals compares floats exactly: 1 does not pass Greater with
// threshold 1.
bool Passes(float value, AnimatorComparison comparison, float threshold) {
    switch (comparison) {
        case AnimatorComparison::Greater:
            return value > threshold;
        case AnimatorComparison::Less:
            return value < threshold;
        case AnimatorComparison::Equals:
            return value == threshold;
        case AnimatorComparison::NotEqual:
            return value != threshold;
    }
    return false;
}
}  // namespace

void Animator::EnsureBuilt() {
    if (built_) return;
    // The table is filled once: entries of parameters edited afterwards do not reach values_, and
    // AddParameter is the way in.
    built_ = true;
    for (const AnimatorParameter& p : parameters) {
        values_.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultBool});
        names_.push_back(p.name);
    }
    const std::string& first =
        defaultState.empty() ? (states.empty() ? std::string() : states.front().name) : defaultState;
    if (current_.empty()) current_ = first;
    Compile();
}

void Animator::Prepare() {
    if (states.data() != compiledStates_ || states.size() != compiledStateCount_ ||
        transitions.data() != compiledTransitions_ || transitions.size() != compiledTransitionCount_)
        Compile();
}

int Animator::NumberOf(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    for (std::size_t i = 0; i < transitionStates_.size(); ++i)
        if (transitionStates_[i] == name) return static_cast<int>(states.size() + i);
    return kUnnamed;
}

void Animator::Compile() {
    compiledStates_ = states.data();
    compiledStateCount_ = states.size();
    compiledTransitions_ = transitions.data();
    compiledTransitionCount_ = transitions.size();
    transitionStates_.clear();
    const auto number = [this](const std::string& name) {
        const int known = NumberOf(name);
        if (known != kUnnamed) return known;
        // Numbers past the listed states are handed out on first use: with Idle and Run listed, a
        // transition to Jump makes Jump number 2, and later mentions find it again.
        transitionStates_.push_back(name);
        return static_cast<int>(states.size() + transitionStates_.size() - 1);
    };
    links_.clear();
    for (const AnimatorTransition& t : transitions)
        links_.push_back({t.from.empty() ? kAnyState : number(t.from), number(t.to),
                          StringToHash(t.condition), !t.condition.empty(), t.conditionValue, t.comparison,
                          t.threshold, t.exitTime});
    // The numbers may have shifted, so the current state is looked up afresh.
    TrackCurrent();
}

void Animator::TrackCurrent() {
    settled_ = false;
    currentNumber_ = NumberOf(current_);
    const bool listed = currentNumber_ >= 0 && static_cast<std::size_t>(currentNumber_) < states.size();
    currentLength_ = listed ? states[static_cast<std::size_t>(currentNumber_)].length : 1.0f;
    currentSpeed_ = listed ? states[static_cast<std::size_t>(currentNumber_)].speed : 1.0f;
}

void Animator::AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    EnsureBuilt();
    const int id = StringToHash(name);
    const Value value{id, type, defaultValue, defaultValue != 0.0f};
    // A transition whose parameter was missing may pass now.
    settled_ = false;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i].id == id) {
            values_[i] = value;
            names_[i] = name;
            return;
        }
    values_.push_back(value);
    names_.push_back(name);
}

const Animator::Value* Animator::Find(int id) const {
    for (const Value& v : values_)
        if (v.id == id) return &v;
    return nullptr;
}

// The first entry with the id decides: a wrong type is warned about and gives null rather than
// searching on.
Animator::Value* Animator::Find(int id, AnimatorParameterType type, const char* operation) {
    EnsureBuilt();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        Value& v = values_[i];
        if (v.id != id) continue;
        if (v.type == type) return &v;
        Log::Warning(std::string("Animator.") + operation + ": parameter " + Quoted(names_[i]) + " is a " +
                     TypeName(v.type) + ", not a " + TypeName(type) + ".");
        return nullptr;
    }
    Log::Warning("Parameter with hash " + std::to_string(id) + " does not exist.");
    return nullptr;
}

bool Animator::HasParameter(int id) const {
    // A const getter may be the first call on an animator, so the table is built here despite
    // const.
    const_cast<Animator*>(this)->EnsureBuilt();
    return Find(id) != nullptr;
}

float Animator::GetFloat(int id) const {
    auto* v = const_cast<Animator*>(this)->Find(id, AnimatorParameterType::Float, "GetFloat");
    return v ? v->number : 0.0f;
}
void Animator::SetFloat(int id, float value) {
    if (auto* v = Find(id, AnimatorParameterType::Float, "SetFloat")) Change(v->number, value);
}
int Animator::GetInteger(int id) const {
    auto* v = const_cast<Animator*>(this)->Find(id, AnimatorParameterType::Int, "GetInteger");
    // Integers are kept as floats, which are exact up to 16,777,216 in size.
    return v ? static_cast<int>(v->number) : 0;
}
void Animator::SetInteger(int id, int value) {
    if (auto* v = Find(id, AnimatorParameterType::Int, "SetInteger"))
        Change(v->number, static_cast<float>(value));
}
bool Animator::GetBool(int id) const {
    auto* v = const_cast<Animator*>(this)->Find(id, AnimatorParameterType::Bool, "GetBool");
    return v && v->flag;
}
void Animator::SetBool(int id, bool value) {
    if (auto* v = Find(id, AnimatorParameterType::Bool, "SetBool")) Change(v->flag, value);
}
void Animator::SetTrigger(int id) {
    if (auto* v = Find(id, AnimatorParameterType::Trigger, "SetTrigger")) Change(v->flag, true);
}
void Animator::ResetTrigger(int id) {
    if (auto* v = Find(id, AnimatorParameterType::Trigger, "ResetTrigger")) Change(v->flag, false);
}
bool Animator::IsTriggerSet(int id) const {
    const_cast<Animator*>(this)->EnsureBuilt();
    const Value* v = Find(id);
    return v && v->type == AnimatorParameterType::Trigger && v->flag;
}

const AnimatorState* Animator::StateNamed(const std::string& name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Enter(const std::string& state, float duration, float normalizedTime) {
    EnsureBuilt();
    // Without a state list every name is a state of its own; with one, only listed names are.
    if (!states.empty() && !StateNamed(state)) {
        Log::Warning("Animator: state " + Quoted(state) + " could not be found.");
        return;
    }
    Prepare();
    previous_ = current_;
    previousTime_ = timeInState_;
    current_ = state;
    // The new length must be in place before the start time is worked out: 0.5 of a 2 second state
    // starts at 1 second.
    TrackCurrent();
    timeInState_ = normalizedTime * currentLength_;
    fadeDuration_ = std::max(0.0f, duration);
    fadeElapsed_ = 0.0f;
    // With no fade there is nothing to blend from; an empty previous_ makes crossFadeWeight 1.
    if (fadeDuration_ == 0.0f) previous_.clear();
}

void Animator::Play(const std::string& state, float normalizedTime) {
    Enter(state, 0.0f, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float duration) {
    Enter(state, duration, 0.0f);
}

void Animator::CrossFade(int stateHash, float duration, float normalizedTime) {
    for (const AnimatorState& s : states)
        if (StringToHash(s.name) == stateHash) return Enter(s.name, duration, normalizedTime);
    Log::Warning("Animator: no state with id " + std::to_string(stateHash) + " could be found.");
}

float Animator::normalizedTime() const {
    // Evaluate calls this while it holds a reference into links_; Update has prepared the lists by
    // then, so Compile does not run in mid-loop.
    const_cast<Animator*>(this)->Prepare();
    // A state of zero or negative length counts as finished.
    return currentLength_ > 0.0f ? timeInState_ / currentLength_ : 1.0f;
}

float Animator::crossFadeWeight() const {
    if (previous_.empty() || fadeDuration_ <= 0.0f) return 1.0f;
    // 0.05 seconds into a 0.2 second fade gives 0.25.
    return std::min(1.0f, fadeElapsed_ / fadeDuration_);
}

void Animator::Awake() {
    EnsureBuilt();
}

void Animator::Evaluate() {
    if (settled_) return;
    bool timed = false;
    // List order is priority: the first transition that passes wins, and the rest wait for a later
    // frame.
    for (std::size_t k = 0; k < links_.size(); ++k) {
        const Link& t = links_[k];
        if (t.from != kAnyState && t.from != currentNumber_) continue;
        if (t.from == kAnyState && t.to == currentNumber_) continue;  // from any state: never into itself
        if (!t.hasCondition && t.exitTime < 0.0f) continue;
        // Time alone can make this transition pass later, so the animator must not settle,
        // whatever the condition says now.
        if (t.exitTime >= 0.0f) timed = true;
        // Time is not wrapped at the end of a cycle: exit time 1.5 on a 2 second state passes from
        // 3 seconds on.
        if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) continue;
        Value* trigger = nullptr;
        if (t.hasCondition) {
            auto it = std::find_if(values_.begin(), values_.end(),
                                   [&](const Value& v) { return v.id == t.condition; });
            if (it == values_.end()) continue;
            if (it->type == AnimatorParameterType::Trigger) {
                if (!it->flag) continue;
                trigger = &*it;
            } else if (it->type == AnimatorParameterType::Bool) {
                if (it->flag != t.conditionValue) continue;
            } else if (!Passes(it->number, t.comparison, t.threshold)) {
                continue;
            }
        }
        // The trigger is spent only here, once every test has passed; a transition that fails
        // leaves it set.
        if (trigger) trigger->flag = false;
        // links_ runs parallel to transitions; the target's name and the duration are only in the
        // full entry.
        const AnimatorTransition& taken = transitions[k];
        CrossFade(taken.to, taken.duration);
        return;
    }
    settled_ = !timed;
}

void Animator::Update() {
    EnsureBuilt();
    Prepare();
    const float dt = runtime().time().deltaTime() * speed;
    // The state's own speed moves only its clock: a 0.02 second frame at speed 2 in a state of
    // speed 0.5 adds 0.02 here and 0.04 to the fade.
    timeInState_ += dt * currentSpeed_;
    if (!previous_.empty()) {
        previousTime_ += dt;
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) previous_.clear();
    }
    // Last, so an exit time reached in this frame counts at once.
    Evaluate();
}

}  // namespace engine
