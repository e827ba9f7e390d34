#pragma once
// The finish camera: idle during the run; at the finish it swings and moves to an offset from its
// target, then follows the target smoothly.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"

class CameraMovement : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    glm::vec3 offset{0, 0, 0};
    float smoothTime = 0.3f;
    glm::vec3 velocity{0, 0, 0};
    bool follow = false;

    // The world yaw the camera swings to at the finish, keeping its pitch and roll.
    static constexpr float kFinishYaw = -60;

    template <class V>
    void Fields(V& v) {
        v("target", target, engine::kRequired);
        v("offset", offset);
        v("smoothTime", smoothTime);
        v("velocity", velocity);
        v("follow", follow);
    }

    void Start() override;
    void LateUpdate() override;
    void OnFinish();
};
