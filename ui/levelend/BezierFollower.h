#pragma once
// Moves its object for ever along a chain of cubic Bezier curves in the world x–y plane, at z = 0.
// Each route's first four children, in child order, are the control points of one curve.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"

namespace Templates::UI {

class BezierFollower : public engine::Behaviour {
  public:
    // Curve parameter gained per second of game time: one curve takes 1 / speed seconds.
    float speed = 1;
    std::vector<engine::Ref<engine::Transform>> routes;
    int currentRouteIndex = 0;
    float tParam = 0;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("routes", routes, engine::kRequired);
        v("currentRouteIndex", currentRouteIndex);
        v("tParam", tParam);
    }

    void OnEnable() override;

    engine::Routine Loop();
    engine::Routine MoveOnLoopSegment();
};

}  // namespace Templates::UI
