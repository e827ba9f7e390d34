#pragma once
// Procedural animation: how a model's parts move for its animator's state and parameters.
// A pose is a handful of channels (a whole-model offset and turn, limb swings, a tail wag, fatness);
// each state has its own motion, a cross-fade blends the channels of two states, and every
// primitive of the model is then moved by the channels of its `part`.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/render/ModelRenderer.h"

namespace engine {
class Animator;
}

namespace render {

struct PoseChannels {
    glm::vec3 rootOffset{0, 0, 0};  // model space
    glm::vec3 rootEuler{0, 0, 0};   // degrees, about the model's origin
    float legSwing = 0;             // degrees about x; the left leg forwards, the right back
    float armSwing = 0;             // degrees about x, against the legs
    float armRaise = 0;             // degrees about z, both arms outwards
    float tailYaw = 0;              // degrees about y
    float finFlap = 0;              // degrees about z
    float headNod = 0;              // degrees about x
    float bodyWidth = 1;            // scale of the body across (x, z)
    float bodyHeight = 1;           // scale of the body along y
    float squash = 0;               // the whole model: taller by this share, narrower by half of it
    float clock = 0;                // seconds of game time, for parts that move by themselves
};

// The standing and walking pose at a point of the stride: `swing` runs from -1 to 1 and back, 0 with
// the legs together; no bob or breath.
PoseChannels WalkPose(float swing);
// The swing of a pose that looks like WalkPose(swing) up to a bob and a breath; none for any other
// motion (a hop, raised arms, a turn, a fat or squashed body).
std::optional<float> WalkSwing(const PoseChannels& pose);

PoseChannels Blend(const PoseChannels& from, const PoseChannels& to, float weight);

// What a state looks like `seconds` after it began, at a walking speed (units per second) and a
// time of day (seconds, for motion that never stops, such as breathing).
PoseChannels StatePose(const std::string& state, float seconds, float speed, float clock);

// The full pose of an animator: current state blended from the previous one, fatness from
// "FatValue", walking from "Speed" and squash-and-stretch from "Squash" where the animator has them.
// No animator: the rest pose.
PoseChannels AnimatorPose(const engine::Animator* animator, float clock);

// Wave: a ripple on water, drifting to and fro along z and bobbing, by the clock alone.
enum class PartKind { Rigid, Body, Head, LegL, LegR, ArmL, ArmR, Tail, Fin, Wave };
PartKind PartKindOf(const std::string& part);

// The primitive's own placement (position, rotation, scale) in the model.
glm::mat4 PrimitiveMatrix(const engine::Primitive& primitive);
// Model space to model space: the primitive placed and then moved by the pose.
glm::mat4 PosedPrimitiveMatrix(const engine::Primitive& primitive, PartKind kind, const PoseChannels& pose);

}  // namespace render
