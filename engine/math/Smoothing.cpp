/*
 * Eases values from frame to frame. The clamped lerps share Clamp01, and both SmoothDamp overloads
 * advance the same spring by one step through Decay. The vector forms work on length and direction
 * as a whole, not per component, so a limited step still heads straight for the target.
 */
#include "engine/math/Smoothing.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. A reversed range works too: a = 10, b = 0, value = 2.5 gives 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters when maxDelta is negative: without it, equal points would reach the
    // division by distance.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

namespace {
// The spring's exact response is approximated by the Padé form 1 / (1 + x + 0.48x² + 0.235x³),
// which keeps it stable for any step length.
float Decay(float omega, float deltaTime) {
    // At x = 1 this gives 1 / 2.715, about 0.368, close to e^-1; a zero step gives exactly 1.
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    const float goal = target;
    // Limits speed by pulling the working target closer, which is why goal keeps the real one.
    // From 0 to 100 with maxSpeed 10 and smoothTime 1, change is -10 and this step aims at 10.
    float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never pass the goal: stop on it instead.
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;
        velocity = 0.0f;
    }
    return result;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    const glm::vec3 goal = target;
    glm::vec3 change = current - target;
    const float length = glm::length(change);
    if (length > maxChange && length > 0.0f) change *= maxChange / length;
    target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // A positive dot product means the result lies beyond the goal along the line of travel.
    // Sideways drift from an old velocity does not trigger the stop.
    if (glm::dot(goal - current, result - goal) > 0.0f) {
        result = goal;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

}  // namespace engine
