#pragma once
// A person on the path: walks once the level runs, reacts when the creature comes near, then runs off.
// The same object carries a Food, so the creature can swallow it.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/pedestrians/RandomCharacters.h"

class Pedestrian : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    glm::vec3 moveDirection{0, 0, 0};
    float walkSpeed = 0;
    float runSpeed = 0;
    float reactDistance = 0;
    float reactTime = 0;
    engine::Ref<engine::GameObject> reactionCanvas;
    engine::Ref<RandomCharacters> randomCharacters;

    static constexpr float kTurnToCreatureSeconds = 0.6f;
    static constexpr float kTurnAheadSeconds = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("animator", animator, engine::kRequired);
        v("moveDirection", moveDirection);
        v("walkSpeed", walkSpeed);
        v("runSpeed", runSpeed);
        v("reactDistance", reactDistance);
        v("reactTime", reactTime);
        v("reactionCanvas", reactionCanvas, engine::kRequired);
        v("randomCharacters", randomCharacters, engine::kRequired);
    }

    bool IsReacted() const { return isReacted_; }
    float Speed() const { return speed_; }

    void Start() override;
    void Update() override;
    void SetRunaway();

  private:
    engine::Routine React();
    void UseCurrentCharacter();
    void Float();

    engine::Ref<engine::Transform> playerTransform_;
    glm::vec3 velocity_{0, 0, 0};
    float speed_ = 0;
    std::optional<float> toldSpeed_;  // what the animator was last told, once it has been
    bool isReacted_ = false;
};
