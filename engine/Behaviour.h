#pragma once
// A component with an enabled flag and the lifecycle hooks the runtime calls.
#include <utility>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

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
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool listed_ = false;         // in the runtime's list of live behaviours
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    unsigned routineEpoch_ = 0;
};

}  // namespace engine
