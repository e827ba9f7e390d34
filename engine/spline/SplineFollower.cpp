/*
 * Moves an object along a path by keeping a single distance and turning it into a pose. Update
 * advances the distance, wraps or clamps it, has ApplyPose write the transform, and only then
 * raises the end event. SetDistance and SetPercent re-arm that event but leave the transform
 * alone.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine {

float SplineFollower::percent() const {
    const float length = spline ? spline->Length() : 0.0f;
    return length > 0.0f ? distance_ / length : 0.0f;
}

void SplineFollower::SetDistance(float distance) {
    distance_ = distance;
    endRaised_ = false;
}

void SplineFollower::SetPercent(float value) {
    SetDistance(spline ? spline->DistanceAt(value) : 0.0f);
}

void SplineFollower::Start() {
    SetPercent(startPercent);
    ApplyPose();
}

void SplineFollower::Update() {
    if (!follow || !spline) return;
    const float length = spline->Length();
    distance_ += followSpeed * runtime().time().deltaTime();
    bool reachedEnd = false;
    if (wrap == SplineWrap::Loop && length > 0.0f) {
        // fmod keeps the sign, so on a path of length 10 a distance of -3 stays -3 and becomes 7
        // below.
        distance_ = std::fmod(distance_, length);
        if (distance_ < 0.0f) distance_ += length;
    } else if (distance_ >= length || distance_ <= 0.0f) {
        // Direction counts: a follower standing at 0 with positive speed has not reached its end.
        reachedEnd = (followSpeed > 0.0f && distance_ >= length) || (followSpeed < 0.0f && distance_ <= 0.0f);
        distance_ = std::clamp(distance_, 0.0f, length);
    }
    ApplyPose();
    if (reachedEnd && !endRaised_) {
        // Set before raising, so a handler that calls SetDistance can re-arm the event.
        endRaised_ = true;
        onEndReached.Raise();
    }
}

void SplineFollower::ApplyPose() {
    if (!spline) return;
    const glm::vec3 forward = spline->TangentAt(distance_);
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
    // A path running straight up or down takes its sideways axis from the path's object.
    right = glm::dot(right, right) > 1e-8f ? glm::normalize(right) : spline->transform()->right();
    const glm::vec3 up = glm::cross(forward, right);
    transform()->SetPosition(spline->PositionAt(distance_) + right * motion.offset.x + up * motion.offset.y);
    if (applyRotation) transform()->SetRotation(LookRotation(forward, up));
}

}  // namespace engine
