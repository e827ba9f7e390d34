#pragma once
// Frame-step helpers glm lacks: a critically damped smooth-damp, move-towards, clamped lerps.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace engine {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0 … 1
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0 … 1; 0 when a equals b.
float InverseLerp(float a, float b, float value);

// Steps at most maxDelta towards target, never past it.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

// A critically damped spring towards target that arrives in about smoothTime seconds.
// velocity is the running state the caller keeps between steps; it never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = kInfinity);

}  // namespace engine
