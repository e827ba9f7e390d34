#pragma once
// The level's path as the game will follow it (the engine's own spline, so distances match the
// run): where a distance along it lies, which way it runs there, and how far a point is from it.
// Past its end the path runs on straight.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/spline/SplinePath.h"

namespace levels {

struct Place {
    glm::vec3 position;
    glm::vec3 forward;
    glm::vec3 right;
    float yaw;  // degrees about up, 0 along +z

    glm::vec3 Across(float lane, float ahead = 0) const { return position + right * lane + forward * ahead; }
};

class Track {
  public:
    explicit Track(const engine::SplinePath& path) : path_(path) {}

    float Length() const { return path_.Length(); }

    Place At(float distance) const {
        const float length = Length();
        const float along = std::clamp(distance, 0.0f, length);
        const glm::vec3 forward = glm::normalize(path_.TangentAt(along));
        const glm::vec3 position = path_.PositionAt(along) + forward * (distance - along);
        const glm::vec3 right(forward.z, 0, -forward.x);
        return {position, forward, right, glm::degrees(std::atan2(forward.x, forward.z))};
    }

    float DistanceFrom(glm::vec3 point) const {
        const glm::vec3 nearest = path_.PositionAt(path_.NearestDistance(point));
        return glm::length(glm::vec3(point.x - nearest.x, 0, point.z - nearest.z));
    }

  private:
    const engine::SplinePath& path_;
};

}  // namespace levels
