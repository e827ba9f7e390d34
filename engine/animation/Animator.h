#pragma once
// Animation state and parameters of a model. It poses nothing itself: the renderer reads the
// parameters, the current and previous state, the cross-fade weight and the time in state, and poses
// the model procedurally. Parameters are addressed by name or by StringToHash(name).
// Transitions move between states when a trigger is set, a bool parameter has a value or a number
// parameter passes a threshold, or when the state's normalised time reaches an exit time.
// A frame's checks read a compact copy of the state and transition lists, made again when either
// list is replaced by a vector of another size or storage or changes size; edit a list by
// assigning it whole.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Hash.h"
#include "engine/serialize/EnumNames.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultBool", defaultBool);
    }
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one cycle at speed 1
    bool loop = true;
    float speed = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("speed", speed);
    }
};

// How a float or int parameter is held against a transition's threshold.
enum class AnimatorComparison { Greater, Less, Equals, NotEqual };

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    // A trigger (consumed), a bool parameter (held against conditionValue) or a float or int
    // parameter (held against threshold); empty: none.
    std::string condition;
    bool conditionValue = true;
    AnimatorComparison comparison = AnimatorComparison::Greater;
    float threshold = 0.0f;
    float exitTime = -1.0f;  // normalised time that must be reached first; negative: none
    float duration = 0.1f;   // cross-fade seconds

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("condition", condition);
        v("conditionValue", conditionValue);
        v("comparison", comparison);
        v("threshold", threshold);
        v("exitTime", exitTime);
        v("duration", duration);
    }
};

class Animator : public Behaviour {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
    float speed = 1.0f;

    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    // Whether a trigger is set and not yet consumed by a transition.
    bool IsTriggerSet(int id) const;
    bool HasParameter(int id) const;
    // Adds (or redefines) a parameter from code; level files list them in `parameters`.
    void AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue = 0.0f);

    // Switches to a state at once, at a normalised time.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // Blends from the current state into another over duration seconds.
    void CrossFade(const std::string& state, float duration);
    // The same for the state whose name hashes to stateHash, starting at a normalised time.
    void CrossFade(int stateHash, float duration, float normalizedTime);

    const std::string& currentState() const { return current_; }
    // Time in the current state as cycles of its length (grows past 1 for looping states).
    float normalizedTime() const;
    float timeInState() const { return timeInState_; }
    // The state being faded out and how far the fade has come (1: only the current state shows).
    const std::string& previousState() const { return previous_; }
    float previousStateTime() const { return previousTime_; }
    float crossFadeWeight() const;

    void Awake() override;
    void Update() override;
    // A copy builds its parameter table as it is made, so waking one up allocates nothing.
    void OnFieldsCopied() { EnsureBuilt(); }

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters);
        v("states", states);
        v("transitions", transitions);
        v("defaultState", defaultState);
        v("speed", speed);
    }

  private:
    // Small, so a frame's lookups among an animator's parameters read one cache line; the names,
    // wanted only for warnings, lie apart in names_.
    struct Value {
        int id;
        AnimatorParameterType type;
        float number;  // float and int
        bool flag;     // bool and trigger
    };
    // A transition as a frame checks it: states by number (see NumberOf), the condition by id.
    struct Link {
        int from;  // kAnyState: from any state
        int to;
        int condition;
        bool hasCondition;
        bool conditionValue;
        AnimatorComparison comparison;
        float threshold;
        float exitTime;
    };
    static constexpr int kAnyState = -1;
    static constexpr int kUnnamed = -2;  // a name in neither list

    Value* Find(int id, AnimatorParameterType type, const char* operation);
    const Value* Find(int id) const;
    void EnsureBuilt();
    // Built, and the compact lists made from the state and transition lists as they stand.
    void Prepare();
    void Compile();
    // A listed state's index, or a number past them for a name only transitions use.
    int NumberOf(const std::string& name) const;
    void TrackCurrent();
    const AnimatorState* StateNamed(const std::string& name) const;
    void Evaluate();
    // A parameter's new value; what Evaluate found holds only while none changes.
    template <class T>
    void Change(T& parameter, T value) {
        if (parameter != value) parameter = value, settled_ = false;
    }
    void Enter(const std::string& state, float duration, float normalizedTime);

    // What every frame reads comes first, side by side: a crowd's animators are thousands.
    bool built_ = false;
    // Evaluate found no transition to take, and nothing it reads has changed since: no parameter, not
    // the state, no transition waiting on the time in the state.
    bool settled_ = false;
    // The current state's number, and its length and speed (1 when it is not listed).
    int currentNumber_ = kUnnamed;
    float currentLength_ = 1.0f;
    float currentSpeed_ = 1.0f;
    float timeInState_ = 0.0f;
    float previousTime_ = 0.0f;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    std::vector<Value> values_;
    const void* compiledStates_ = nullptr;
    const void* compiledTransitions_ = nullptr;
    std::size_t compiledStateCount_ = 0;
    std::size_t compiledTransitionCount_ = 0;
    std::string previous_;
    std::string current_;
    std::vector<std::string> names_;             // of values_, index for index
    std::vector<Link> links_;                    // of transitions, index for index
    std::vector<std::string> transitionStates_;  // named by transitions, not listed in states
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::AnimatorParameterType> {
    static constexpr engine::EnumName<engine::AnimatorParameterType> kNames[] = {
        {engine::AnimatorParameterType::Float, "Float"},
        {engine::AnimatorParameterType::Int, "Int"},
        {engine::AnimatorParameterType::Bool, "Bool"},
        {engine::AnimatorParameterType::Trigger, "Trigger"},
    };
};

template <>
struct engine::EnumNames<engine::AnimatorComparison> {
    static constexpr engine::EnumName<engine::AnimatorComparison> kNames[] = {
        {engine::AnimatorComparison::Greater, "Greater"},
        {engine::AnimatorComparison::Less, "Less"},
        {engine::AnimatorComparison::Equals, "Equals"},
        {engine::AnimatorComparison::NotEqual, "NotEqual"},
    };
};
