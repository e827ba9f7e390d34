#pragma once
// A smooth path through control points (Catmull-Rom), measured by arc length so that
// distances along it are world units. Points are local to the path's object; the path assumes a
// uniform scale (the x of the lossy scale is used).
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class SplinePath : public Behaviour {
  public:
    std::vector<glm::vec3> points;
    // A closed path runs on from the last point back to the first.
    bool closed = false;

    // Length in world units (the path's scale included).
    float Length() const;
    // World position and unit tangent at a distance from the start, clamped to the path (wrapped
    // when closed). With fewer than two points: the single point (or the object) and +z.
    glm::vec3 PositionAt(float distance) const;
    glm::vec3 TangentAt(float distance) const;
    // Distance of a percent (0 … 1) of the length.
    float DistanceAt(float percent) const { return percent * Length(); }
    // Distance of the point on the path nearest to a world position.
    float NearestDistance(glm::vec3 worldPosition) const;

    template <class V>
    void Fields(V& v) {
        v("points", points);
        v("closed", closed);
    }

  private:
    struct Sample {
        float distance;  // local arc length at this sample
        int segment;
        float t;
    };
    void Rebuild() const;
    glm::vec3 LocalPoint(int segment, float t) const;
    glm::vec3 LocalDerivative(int segment, float t) const;
    int SegmentCount() const;
    glm::vec3 ControlPoint(int index) const;
    // Segment and parameter at a local arc length.
    void Locate(float localDistance, int& segment, float& t) const;
    float LocalLength() const;
    float WorldScale() const;

    mutable std::vector<glm::vec3> cachedPoints_;
    mutable bool cachedClosed_ = false;
    mutable std::vector<Sample> samples_;
};

}  // namespace engine
