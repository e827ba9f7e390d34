/*
 * Plays the routes one after another for as long as its coroutine runs. OnEnable starts Loop,
 * which waits for each MoveOnLoopSegment to finish before advancing currentRouteIndex, the field
 * that tells the segment which curve to follow. Each segment restarts tParam and moves the object
 * once a frame.
 */
#include "ui/levelend/BezierFollower.h"

#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Templates::UI {

namespace {

constexpr int kControlPoints = 4;

// The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
glm::vec2 Bezier(const std::array<glm::vec2, kControlPoints>& p, float t) {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

}  // namespace

void BezierFollower::OnEnable() {
    StartCoroutine(Loop());
}

engine::Routine BezierFollower::Loop() {
    co_await engine::WaitForEndOfFrame{};
    // Without a curve there is nowhere to go: the object stays where it is.
    if (routes.empty()) co_return;
    for (;;) {
        co_await MoveOnLoopSegment();
        if (++currentRouteIndex >= static_cast<int>(routes.size())) currentRouteIndex = 0;
    }
}

engine::Routine BezierFollower::MoveOnLoopSegment() {
    // The index is a loaded field, so it may be out of range before Loop has ever wrapped it.
    if (currentRouteIndex < 0 || currentRouteIndex >= static_cast<int>(routes.size())) currentRouteIndex = 0;
    const engine::Transform& route = *routes[static_cast<std::size_t>(currentRouteIndex)];
    // A curve without its four points would make the loop spin without ever waiting.
    if (route.childCount() < kControlPoints)
        throw engine::GameError("BezierFollower on " + gameObject()->name() + ": route " +
                                std::to_string(currentRouteIndex) + " needs four control points as children");
    std::array<glm::vec2, kControlPoints> points;
    // Read once per pass: a control point moved meanwhile counts from the next pass.
    for (int i = 0; i < kControlPoints; ++i)
        points[static_cast<std::size_t>(i)] = glm::vec2(route.GetChild(i)->position());
    tParam = 0;
    while (tParam < 1) {
        tParam += runtime().time().deltaTime() * speed;
        const glm::vec2 at = Bezier(points, tParam);
        transform()->SetPosition({at.x, at.y, 0});
        co_await engine::NextFrame{};
    }
}

}  // namespace Templates::UI
