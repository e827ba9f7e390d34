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
    built_ = true;
    for (const AnimatorParameter& p : parameters) {
        values_.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultBool});
        names_.push_back(p.name);
    }
    const std::string& first =
        defaultState.empty() ? (states.empty() ? std::string() : states.front().name) : defaultState;
    if (current_.empty()) current_ = first;
}

void Animator::AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    EnsureBuilt();
    const int id = StringToHash(name);
    const Value value{id, type, defaultValue, defaultValue != 0.0f};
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
    const_cast<Animator*>(this)->EnsureBuilt();
    return Find(id) != nullptr;
}

float Animator::GetFloat(int id) const {
    auto* v = const_cast<Animator*>(this)->Find(id, AnimatorParameterType::Float, "GetFloat");
    return v ? v->number : 0.0f;
}
void Animator::SetFloat(int id, float value) {
    if (auto* v = Find(id, AnimatorParameterType::Float, "SetFloat")) v->number = value;
}
int Animator::GetInteger(int id) const {
    auto* v = const_cast<Animator*>(this)->Find(id, AnimatorParameterType::Int, "GetInteger");
    return v ? static_cast<int>(v->number) : 0;
}
void Animator::SetInteger(int id, int value) {
    if (auto* v = Find(id, AnimatorParameterType::Int, "SetInteger")) v->number = static_cast<float>(value);
}
bool Animator::GetBool(int id) const {
    auto* v = const_cast<Animator*>(this)->Find(id, AnimatorParameterType::Bool, "GetBool");
    return v && v->flag;
}
void Animator::SetBool(int id, bool value) {
    if (auto* v = Find(id, AnimatorParameterType::Bool, "SetBool")) v->flag = value;
}
void Animator::SetTrigger(int id) {
    if (auto* v = Find(id, AnimatorParameterType::Trigger, "SetTrigger")) v->flag = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* v = Find(id, AnimatorParameterType::Trigger, "ResetTrigger")) v->flag = false;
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
    previous_ = current_;
    previousTime_ = timeInState_;
    current_ = state;
    const AnimatorState* s = StateNamed(state);
    timeInState_ = normalizedTime * (s ? s->length : 1.0f);
    fadeDuration_ = std::max(0.0f, duration);
    fadeElapsed_ = 0.0f;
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
    const AnimatorState* s = StateNamed(current_);
    const float length = s ? s->length : 1.0f;
    return length > 0.0f ? timeInState_ / length : 1.0f;
}

float Animator::crossFadeWeight() const {
    if (previous_.empty() || fadeDuration_ <= 0.0f) return 1.0f;
    return std::min(1.0f, fadeElapsed_ / fadeDuration_);
}

void Animator::Awake() {
    EnsureBuilt();
}

void Animator::Evaluate() {
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.from.empty() && t.to == current_) continue;  // from any state: never into itself
        if (t.condition.empty() && t.exitTime < 0.0f) continue;
        if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) continue;
        Value* trigger = nullptr;
        if (!t.condition.empty()) {
            const int id = StringToHash(t.condition);
            auto it =
                std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.id == id; });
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
        if (trigger) trigger->flag = false;
        CrossFade(t.to, t.duration);
        return;
    }
}

void Animator::Update() {
    EnsureBuilt();
    const float dt = runtime().time().deltaTime() * speed;
    const AnimatorState* s = StateNamed(current_);
    timeInState_ += dt * (s ? s->speed : 1.0f);
    if (!previous_.empty()) {
        previousTime_ += dt;
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) previous_.clear();
    }
    Evaluate();
}

}  // namespace engine
