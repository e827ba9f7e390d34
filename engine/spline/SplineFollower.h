#pragma once
// Carries its object along a SplinePath at followSpeed units per second while follow is on,
// shifted by the motion offset (x sideways, y up, in the path's frame at that point) and turned to
// face along the path. With follow off it leaves the transform alone, so tweens and other code may
// move the object. At the end of an open path it stops (clamps) and raises onEndReached once.
#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/serialize/EnumNames.h"
#include "engine/spline/SplinePath.h"

namespace engine {

enum class SplineWrap { Clamp, Loop };

class SplineFollower : public Behaviour {
  public:
    struct Motion {
        glm::vec2 offset{0, 0};
    };

    Ref<SplinePath> spline;
    bool follow = false;
    float followSpeed = 1.0f;
    // Where the follower starts, as a share of the path's length.
    float startPercent = 0.0f;
    SplineWrap wrap = SplineWrap::Clamp;
    bool applyRotation = true;
    Motion motion;

    Event<> onEndReached;

    // Distance travelled from the path's start, in world units.
    float distance() const { return distance_; }
    float percent() const;
    void SetDistance(float distance);
    void SetPercent(float percent);
    // Puts the object where the follower stands now (follow on or off).
    void ApplyPose();

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("spline", spline);
        v("follow", follow);
        v("followSpeed", followSpeed);
        v("startPercent", startPercent);
        v("wrap", wrap);
        v("applyRotation", applyRotation);
        v("motionOffset", motion.offset);
    }

  private:
    float distance_ = 0.0f;
    bool endRaised_ = false;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::SplineWrap> {
    static constexpr engine::EnumName<engine::SplineWrap> kNames[] = {
        {engine::SplineWrap::Clamp, "Clamp"},
        {engine::SplineWrap::Loop, "Loop"},
    };
};
