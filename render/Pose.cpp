/*
 * Works out how a figure moves, in two stages. AnimatorPose turns the animator's state, times and
 * parameters into PoseChannels, using StatePose for each state and Blend during a cross-fade.
 * PosedPrimitiveMatrix then turns those channels and the kind from PartKindOf into one matrix per
 * primitive. WalkPose and WalkSwing are a side path that reduces a plain walk to a single number
 * and back.
 */
#include "render/Pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vector_relational.hpp>

#include "engine/Hash.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "render/MeshData.h"

namespace render {

namespace {

constexpr float kTau = glm::two_pi<float>();
// How far legs and arms swing at a full stride, in degrees.
constexpr float kLegStride = 35.0f;
constexpr float kArmStride = 30.0f;

float Wave(float seconds, float cyclesPerSecond) {
    return std::sin(seconds * cyclesPerSecond * kTau);
}

// The walk that "Speed" drives, in any state where the feet are on the ground.
void AddWalk(PoseChannels& pose, float speed, float clock) {
    // The stride is full from speed 4 up. At speed 2 it is 0.5, so the legs swing 17.5 degrees
    // either way at 1.2 + 0.5 = 1.7 cycles per second.
    const float stride = std::clamp(speed / 4.0f, 0.0f, 1.0f);
    if (stride <= 0) return;
    const float cadence = 1.2f + 0.25f * std::min(speed, 8.0f);
    const float swing = Wave(clock, cadence);
    pose.legSwing += kLegStride * stride * swing;
    pose.armSwing += kArmStride * stride * swing;
    // The cosine has the same phase as the swing's sine, so the body is highest as the legs pass
    // each other and lowest at full swing, twice per cycle.
    pose.rootOffset.y += 0.05f * stride * std::abs(std::cos(clock * cadence * glm::pi<float>() * 2.0f));
}

}  // namespace

// The swing is a share of the full stride, from -1 to 1. WalkSwing recovers it by dividing by the
// same constant, so the two must change together.
PoseChannels WalkPose(float swing) {
    PoseChannels p;
    p.legSwing = kLegStride * swing;
    p.armSwing = kArmStride * swing;
    return p;
}

// Reads the swing from the legs and accepts the pose only if the other channels tested fit it:
// legs at 17.5 give 0.5, so the arms must be within half a degree of 15. A figure standing still
// gives 0. The tail, the fins and the vertical offset are not tested, so WalkPose does not bring
// them back.
std::optional<float> WalkSwing(const PoseChannels& pose) {
    // A fraction of a degree or of a unit is what no one sees on a figure drawn small.
    constexpr float kAngle = 0.5f, kShare = 0.01f;
    const float swing = pose.legSwing / kLegStride;
    // The height gets twice the tolerance, 0.02, which lets the 0.015 of breathing from StatePose
    // through.
    const bool walking = std::abs(pose.armSwing - kArmStride * swing) < kAngle &&
                         std::abs(pose.armRaise) < kAngle && std::abs(pose.headNod) < kAngle &&
                         glm::all(glm::lessThan(glm::abs(pose.rootEuler), glm::vec3(kAngle))) &&
                         std::abs(pose.rootOffset.x) < kShare && std::abs(pose.rootOffset.z) < kShare &&
                         std::abs(pose.squash) < kShare && std::abs(pose.bodyWidth - 1.0f) < kShare &&
                         std::abs(pose.bodyHeight - 1.0f) < 2 * kShare && std::abs(swing) <= 1.0f;
    if (!walking) return std::nullopt;
    return swing;
}

// A weight of 0 gives a and 1 gives b. Angles mix as plain numbers: an arm raise of 160 fading to
// 0 is at 120 when w is 0.25. The clock is not mixed but taken from b.
PoseChannels Blend(const PoseChannels& a, const PoseChannels& b, float w) {
    w = std::clamp(w, 0.0f, 1.0f);
    const auto mix = [w](auto x, auto y) { return x + (y - x) * w; };
    PoseChannels p;
    p.rootOffset = mix(a.rootOffset, b.rootOffset);
    p.rootEuler = mix(a.rootEuler, b.rootEuler);
    p.legSwing = mix(a.legSwing, b.legSwing);
    p.armSwing = mix(a.armSwing, b.armSwing);
    p.armRaise = mix(a.armRaise, b.armRaise);
    p.tailYaw = mix(a.tailYaw, b.tailYaw);
    p.finFlap = mix(a.finFlap, b.finFlap);
    p.headNod = mix(a.headNod, b.headNod);
    p.bodyWidth = mix(a.bodyWidth, b.bodyWidth);
    p.bodyHeight = mix(a.bodyHeight, b.bodyHeight);
    p.squash = mix(a.squash, b.squash);
    p.clock = b.clock;
    return p;
}

// The time in the state, seconds, drives motions that have a start, while the running clock drives
// the loops. Speed matters only in the last branch. The clock channel is left for the caller to
// set.
PoseChannels StatePose(const std::string& state, float seconds, float speed, float clock) {
    PoseChannels p;
    // Breathing, so nothing ever stands frozen.
    p.bodyHeight = 1.0f + 0.015f * Wave(clock, 0.4f);
    if (state == "Swim") {
        p.tailYaw = 22.0f * Wave(clock, 1.6f);
        p.finFlap = 15.0f * Wave(clock, 2.0f);
        p.rootEuler.y = -4.0f * Wave(clock, 1.6f);
        p.rootOffset.y = 0.04f * Wave(clock, 0.8f);
    } else if (state == "React") {
        // A startled hop with the arms thrown up, once.
        const float t = std::clamp(seconds / 0.6f, 0.0f, 1.0f);
        // Half a sine over 0.6 seconds: it peaks at 0.3 with a hop of 0.35 and is back at rest at
        // the end, where the clamp holds it if the state lasts longer.
        p.rootOffset.y = 0.35f * std::sin(t * glm::pi<float>());
        p.armRaise = 150.0f * std::sin(t * glm::pi<float>());
        p.headNod = -15.0f * std::sin(t * glm::pi<float>());
    } else if (state == "Float") {
        // Carried off helplessly: arms up, legs kicking, a slow spin.
        p.armRaise = 160.0f + 10.0f * Wave(clock, 2.0f);
        p.legSwing = 25.0f * Wave(clock, 2.5f);
        // A turn takes 4 seconds; after 5 seconds the angle is 450 - 360 = 90.
        p.rootEuler.y = std::fmod(seconds * 90.0f, 360.0f);
        p.rootOffset.y = 0.1f * Wave(clock, 1.0f);
    } else if (state == "Jump") {
        // The flight: nose up at the take-off, nose down on the way to the landing.
        const float t = std::clamp(seconds / 2.3f, 0.0f, 1.0f);
        // The pitch runs from -25 to 25 degrees, is level at 1.15 seconds and stays at 25 after
        // 2.3.
        p.rootEuler.x = -25.0f + 50.0f * t;
        p.tailYaw = 30.0f * Wave(clock, 3.0f);
        p.finFlap = 35.0f * Wave(clock, 3.0f);
        p.armRaise = 60.0f;
    } else if (state == "Win") {
        // The absolute value turns each cycle of the wave into two hops.
        p.rootOffset.y = 0.25f * std::abs(Wave(clock, 1.0f));
        p.rootEuler.y = 20.0f * Wave(clock, 0.5f);
        p.tailYaw = 30.0f * Wave(clock, 2.0f);
        p.armRaise = 140.0f;
    } else if (state == "Dance") {
        const float beat = Wave(clock, 1.0f);
        p.rootOffset.y = 0.12f * std::abs(Wave(clock, 2.0f));
        p.rootEuler.z = 10.0f * beat;
        p.rootEuler.y = 25.0f * Wave(clock, 0.5f);
        p.armRaise = 120.0f + 40.0f * beat;
        p.armSwing = 30.0f * Wave(clock, 2.0f);
        p.legSwing = 15.0f * beat;
        p.headNod = 10.0f * Wave(clock, 2.0f);
    } else {
        // Idle, Walk and any state without a motion of its own stand and walk by "Speed".
        p.tailYaw = 8.0f * Wave(clock, 0.7f);
        AddWalk(p, speed, clock);
    }
    return p;
}

// Builds the pose in a fixed order: state, cross-fade, then the parameters that apply whatever the
// state. Without an animator the channels keep their defaults and only the clock is set.
PoseChannels AnimatorPose(const engine::Animator* animator, float clock) {
    if (!animator) {
        PoseChannels rest;
        rest.clock = clock;
        return rest;
    }
    static const int kFat = engine::StringToHash("FatValue");
    static const int kSpeed = engine::StringToHash("Speed");
    static const int kSquash = engine::StringToHash("Squash");
    const float speed = animator->HasParameter(kSpeed) ? animator->GetFloat(kSpeed) : 0.0f;
    PoseChannels pose = StatePose(animator->currentState(), animator->timeInState(), speed, clock);
    const float weight = animator->crossFadeWeight();
    // Both states get the same speed and clock, so their loops stay in step; only the time in the
    // state differs.
    if (weight < 1.0f && !animator->previousState().empty())
        pose = Blend(StatePose(animator->previousState(), animator->previousStateTime(), speed, clock), pose,
                     weight);
    if (animator->HasParameter(kSquash)) pose.squash = std::clamp(animator->GetFloat(kSquash), -0.5f, 0.5f);
    pose.clock = clock;
    if (animator->HasParameter(kFat)) {
        const float fat = std::clamp(animator->GetFloat(kFat), 0.0f, 2.0f);
        // Multiplying keeps the breathing and any blend already in the channels. A fat value of 1
        // gives 1.55 times the width and 1.2 times the height, and the limit of 2 gives 2.1 and
        // 1.4.
        pose.bodyWidth *= 1.0f + 0.55f * fat;
        pose.bodyHeight *= 1.0f + 0.2f * fat;
    }
    return pose;
}

// Names must match exactly, case included; any other name is Rigid and moves only with the whole
// figure.
PartKind PartKindOf(const std::string& part) {
    static const std::pair<const char*, PartKind> kKinds[] = {
        {"body", PartKind::Body}, {"head", PartKind::Head}, {"legL", PartKind::LegL},
        {"legR", PartKind::LegR}, {"armL", PartKind::ArmL}, {"armR", PartKind::ArmR},
        {"tail", PartKind::Tail}, {"fin", PartKind::Fin},   {"wave", PartKind::Wave},
    };
    for (const auto& [name, kind] : kKinds)
        if (part == name) return kind;
    return PartKind::Rigid;
}

namespace {

// A rotation by Euler angles (degrees); most parts have none, and a crowd has many parts.
glm::mat4 Rotation(glm::vec3 euler) {
    if (euler == glm::vec3(0)) return glm::mat4(1.0f);
    return glm::mat4_cast(engine::EulerToQuat(euler));
}

}  // namespace

// Scaling the rotation's columns equals multiplying by a scale matrix on the right, so the shape
// is scaled, then turned, then moved.
glm::mat4 PrimitiveMatrix(const engine::Primitive& primitive) {
    glm::mat4 m = Rotation(primitive.eulerAngles);
    m[0] *= primitive.scale.x;
    // This column becomes the local y axis with its scale, from which PosedPrimitiveMatrix finds a
    // limb's joint: a scale of 0.3 and a half height of 1 put it 0.3 from the centre.
    m[1] *= primitive.scale.y;
    m[2] *= primitive.scale.z;
    m[3] = glm::vec4(primitive.position, 1.0f);
    return m;
}

// Matrices apply from right to left: the primitive is placed in the model, then its own part
// moves, then the root moves the whole figure. Rigid parts skip the middle step, and Wave parts
// skip the root too.
glm::mat4 PosedPrimitiveMatrix(const engine::Primitive& primitive, PartKind kind, const PoseChannels& pose) {
    const glm::mat4 placed = PrimitiveMatrix(primitive);
    const glm::vec3 centre = primitive.position;
    // Turns about a point of the model.
    const auto about = [](glm::vec3 pivot, glm::vec3 euler) {
        if (euler == glm::vec3(0)) return glm::mat4(1.0f);
        return glm::translate(glm::mat4(1.0f), pivot) * Rotation(euler) *
               glm::translate(glm::mat4(1.0f), -pivot);
    };
    // Squash acts first, about the model's origin, then the turn, then the offset. A squash of 0.2
    // makes the figure 1.2 times as tall and 0.9 times as wide, roughly keeping its volume.
    glm::mat4 root = Rotation(pose.rootEuler);
    root[3] = glm::vec4(pose.rootOffset, 1.0f);
    if (pose.squash != 0)
        root = root *
               glm::scale(glm::mat4(1.0f), {1 - 0.5f * pose.squash, 1 + pose.squash, 1 - 0.5f * pose.squash});
    if (kind == PartKind::Rigid) return root * placed;
    if (kind == PartKind::Wave) {
        // Each ripple keeps its own phase from where it lies, so the surface never moves as one.
        const float phase = 0.8f * centre.z + 0.5f * centre.x;
        const glm::vec3 drift(0, 0.012f * std::sin(2.1f * pose.clock + phase),
                              0.45f * std::sin(1.3f * pose.clock + phase));
        return glm::translate(glm::mat4(1.0f), drift) * placed;
    }
    // Limbs hang from their top end.
    const glm::vec3 joint = centre + glm::vec3(placed[1]) * HalfHeight(primitive.shape);

    glm::mat4 part(1.0f);
    switch (kind) {
        case PartKind::Body: {
            // Fatness grows the body out from the model's upright axis at the part's height.
            const glm::vec3 pivot(0, centre.y, 0);
            // The pivot lies on the axis, not at the part's centre, so a part at x = 0.2 moves to
            // 0.3 when the width is 1.5, while its height above the ground stays put.
            part = glm::translate(glm::mat4(1.0f), pivot) *
                   glm::scale(glm::mat4(1.0f), {pose.bodyWidth, pose.bodyHeight, pose.bodyWidth}) *
                   glm::translate(glm::mat4(1.0f), -pivot);
            break;
        }
        case PartKind::Head:
            part = about(centre, {pose.headNod, 0, 0});
            break;
        // The legs take opposite signs, and each arm swings against the leg on its own side, as in
        // a walk. The raise about z is mirrored between the arms.
        case PartKind::LegL:
            part = about(joint, {pose.legSwing, 0, 0});
            break;
        case PartKind::LegR:
            part = about(joint, {-pose.legSwing, 0, 0});
            break;
        case PartKind::ArmL:
            part = about(joint, {-pose.armSwing, 0, -pose.armRaise});
            break;
        case PartKind::ArmR:
            part = about(joint, {pose.armSwing, 0, pose.armRaise});
            break;
        case PartKind::Tail:
            part = about(centre, {0, pose.tailYaw, 0});
            break;
        case PartKind::Fin:
            // The sign of x tells the side, so fins mirror each other; a fin at x = 0 counts with
            // the positive side.
            part = about(centre, {0, 0, centre.x < 0 ? -pose.finFlap : pose.finFlap});
            break;
        case PartKind::Rigid:
        case PartKind::Wave:
            break;  // handled above
    }
    // Parts stuck on a fattening body ride out with its surface instead of sinking into it.
    if (kind != PartKind::Body && pose.bodyWidth != 1.0f)
        part = glm::translate(glm::mat4(1.0f), glm::vec3(centre.x, 0, centre.z) * (pose.bodyWidth - 1.0f)) *
               part;
    // The ride-out shift stands to the left of the part's turn, so a limb still turns about its
    // own joint and is moved afterwards. At x = 0.4 and a width of 1.5 the shift is 0.2.
    return root * part * placed;
}

}  // namespace render
