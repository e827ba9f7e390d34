#include "render/SceneDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "render/Pose.h"

namespace render {

namespace {

// Distance from the model's upright axis to the far edge of a primitive, across the ground.
float Footprint(const engine::Primitive& p) {
    return std::hypot(p.position.x, p.position.z) + 0.5f * std::max(std::abs(p.scale.x), std::abs(p.scale.z));
}

void AddShadow(const SceneDrawSettings& settings, glm::vec3 at, float radius, SceneDrawList& out) {
    const float height = at.y - settings.groundHeight;
    if (height < -0.05f || radius <= 0) return;
    const float fade = 1.0f - std::clamp(height / settings.shadowFadeHeight, 0.0f, 1.0f);
    if (fade <= 0) return;
    out.shadows.push_back({{at.x, settings.groundHeight, at.z},
                           radius * (1.0f + 0.15f * height),
                           settings.shadowStrength * fade});
}

void CollectModel(const engine::ModelRenderer& model, float clock, const SceneDrawSettings& settings,
                  SceneDrawList& out) {
    const engine::Transform& transform = *model.transform();
    const glm::mat4 world = transform.localToWorldMatrix();
    const PoseChannels pose = AnimatorPose(model.animator(), clock);
    for (const engine::Primitive& primitive : model.primitives) {
        if (primitive.colour.a <= 0) continue;
        const MeshInstance instance{world * PosedPrimitiveMatrix(primitive, PartKindOf(primitive.part), pose),
                                    primitive.colour};
        if (primitive.colour.a < 0.999f)
            out.transparent.push_back({primitive.shape, instance});
        else
            out.opaque[static_cast<std::size_t>(primitive.shape)].push_back(instance);
    }
    if (!model.castShadow || model.primitives.empty()) return;

    const glm::vec3 scale = glm::abs(transform.lossyScale());
    const float across = std::max(scale.x, scale.z);
    float footprint = 0;
    for (const auto& p : model.primitives) footprint = std::max(footprint, Footprint(p));
    if (footprint * across <= settings.singleShadowRadius) {
        AddShadow(settings, transform.position(), 0.6f * footprint * across, out);
        return;
    }
    for (const auto& p : model.primitives) {
        const float radius = 0.5f * std::max(std::abs(p.scale.x), std::abs(p.scale.z)) * across;
        if (radius <= settings.maxShadowRadius)
            AddShadow(settings, transform.TransformPoint(p.position), 0.6f * radius, out);
    }
}

void CollectParticles(const engine::ParticleEffect& effect, SceneDrawList& out) {
    for (const engine::Particle& p : effect.particles()) {
        const float life = std::clamp(p.life(), 0.0f, 1.0f);
        // The effect already shrinks its particles; the renderer fades them out as well.
        const float size = p.size;
        if (size <= 0) continue;
        glm::vec4 colour = p.colour;
        colour.a *= 1.0f - life * life;
        out.particles.push_back({p.position, size, colour});
    }
}

}  // namespace

void SceneDrawList::Clear() {
    for (auto& list : opaque) list.clear();
    transparent.clear();
    shadows.clear();
    particles.clear();
}

std::size_t SceneDrawList::instanceCount() const {
    std::size_t n = transparent.size();
    for (const auto& list : opaque) n += list.size();
    return n;
}

void CollectScene(const engine::Runtime& runtime, float clock, const SceneDrawSettings& settings,
                  SceneDrawList& out) {
    out.Clear();
    // The enabled models and effects on active objects, as the runtime keeps them: no scene walk.
    for (const engine::ModelRenderer* model : runtime.Enabled<engine::ModelRenderer>())
        CollectModel(*model, clock, settings, out);
    for (const engine::ParticleEffect* effect : runtime.Enabled<engine::ParticleEffect>())
        CollectParticles(*effect, out);
}

}  // namespace render
