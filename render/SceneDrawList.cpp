#include "render/SceneDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "render/ImpostorChooser.h"
#include "render/Pose.h"

namespace render {

namespace {

float Reach(const engine::ModelRenderer& model, StampMap<float>& known) {
    const std::uint64_t stamp = model.primitivesStamp();
    if (const float* reach = known.Find(stamp)) return *reach;
    const float reach = GroundReach(model.primitives());
    known.Add(stamp, reach);
    return reach;
}

void AddShadow(glm::vec3 at, float radius, SceneDrawList& out) {
    if (radius > 0) out.casters.push_back({at, radius});
}

// A box top within this much above a caster still counts as under it: feet sink into a step a little.
constexpr float kStandingTolerance = 0.3f;

// Each caster's shadow on the highest surface under it: the ground, or the top of a receiving box.
void PlaceShadows(const SceneDrawSettings& settings, SceneDrawList& out) {
    for (const ShadowCaster& caster : out.casters) {
        float surface = settings.groundHeight;
        for (const ShadowReceiver& r : out.receivers) {
            if (r.top <= surface || r.top > caster.position.y + kStandingTolerance) continue;
            const glm::vec4 local = r.toBox * glm::vec4(caster.position, 1.0f);
            if (std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f) surface = r.top;
        }
        const float height = std::max(0.0f, caster.position.y - surface);
        if (caster.position.y - surface < -0.05f) continue;
        const float fade = 1.0f - std::clamp(height / settings.shadowFadeHeight, 0.0f, 1.0f);
        if (fade <= 0) continue;
        out.shadows.push_back({{caster.position.x, surface, caster.position.z},
                               caster.radius * (1.0f + 0.15f * height),
                               settings.shadowStrength * fade});
    }
}

void AddReceivers(const engine::ModelRenderer& model, const glm::mat4& world, SceneDrawList& out) {
    for (const engine::Primitive& primitive : model.primitives()) {
        if (primitive.shape != engine::PrimitiveShape::Box) continue;
        const glm::mat4 box = world * PrimitiveMatrix(primitive);
        out.receivers.push_back({glm::inverse(box), (box * glm::vec4(0, 0.5f, 0, 1)).y});
    }
}

void AddPrimitives(const engine::ModelRenderer& model, const glm::mat4& world, const PoseChannels& pose,
                   SceneDrawList& out) {
    for (const engine::Primitive& primitive : model.primitives()) {
        if (primitive.colour.a <= 0) continue;
        const MeshInstance instance{world * PosedPrimitiveMatrix(primitive, PartKindOf(primitive.part), pose),
                                    primitive.colour};
        if (primitive.colour.a < 0.999f)
            out.transparent.push_back({primitive.shape, instance});
        else
            out.opaque[static_cast<std::size_t>(primitive.shape)].push_back(instance);
    }
}

void CollectModel(const engine::ModelRenderer& model, float clock, const SceneDrawSettings& settings,
                  SceneDrawList& out, ImpostorChooser* impostors) {
    const engine::Transform& transform = *model.transform();
    const glm::mat4 world = transform.localToWorldMatrix();
    const PoseChannels pose = AnimatorPose(model.animator(), clock);
    const ImpostorLook* picture = impostors ? impostors->Take(model, world, pose, out.impostors) : nullptr;
    if (!picture) AddPrimitives(model, world, pose, out);
    if (model.receiveShadows) AddReceivers(model, world, out);
    if (!model.castShadow || model.primitives().empty()) return;

    const glm::vec3 scale = glm::abs(transform.lossyScale());
    const float across = std::max(scale.x, scale.z);
    // A picture's look has the same primitives, and knows their reach without a look-up.
    const float reach = picture ? picture->groundReach() : Reach(model, out.reaches);
    if (reach * across <= settings.singleShadowRadius) {
        AddShadow(transform.position(), 0.6f * reach * across, out);
        return;
    }
    for (const auto& p : model.primitives()) {
        const float radius = 0.5f * std::max(std::abs(p.scale.x), std::abs(p.scale.z)) * across;
        if (radius <= settings.maxShadowRadius)
            AddShadow(transform.TransformPoint(p.position), 0.6f * radius, out);
    }
}

// Asks for the first lines of an object before they are read, up to four.
template <class T>
void Prefetch(const T* object) {
    const char* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t at = 0; at < std::min<std::size_t>(sizeof(T), 256); at += 64)
        __builtin_prefetch(bytes + at);
}

// In a crowd the walk waits on memory, the frame's GL work before it having pushed the models out of
// the caches; so what a model's collection reads is asked for a few models ahead, each thing once
// what leads to it has arrived: the model, then its transform and object, then its animator.
void PrefetchAhead(const std::vector<engine::ModelRenderer*>& models, std::size_t i) {
    constexpr std::size_t kModel = 12, kTransform = 8, kAnimator = 4;
    if (i + kModel < models.size()) Prefetch(models[i + kModel]);
    if (i + kTransform < models.size()) {
        Prefetch(models[i + kTransform]->transform());
        __builtin_prefetch(models[i + kTransform]->gameObject());
    }
    if (i + kAnimator < models.size())
        if (const engine::Animator* animator = models[i + kAnimator]->animator()) {
            Prefetch(animator);
            // Its states and their times lie further in than the first lines.
            const char* states = reinterpret_cast<const char*>(&animator->currentState());
            for (int at = 0; at < 128; at += 64) __builtin_prefetch(states + at);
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

float GroundReach(const std::vector<engine::Primitive>& primitives) {
    float reach = 0;
    for (const engine::Primitive& p : primitives)
        reach = std::max(reach, std::hypot(p.position.x, p.position.z) +
                                    0.5f * std::max(std::abs(p.scale.x), std::abs(p.scale.z)));
    return reach;
}

void SceneDrawList::Clear() {
    for (auto& list : opaque) list.clear();
    transparent.clear();
    impostors.clear();
    shadows.clear();
    casters.clear();
    receivers.clear();
    particles.clear();
    labels.clear();
}

std::size_t SceneDrawList::instanceCount() const {
    std::size_t n = transparent.size();
    for (const auto& list : opaque) n += list.size();
    return n;
}

void CollectScene(const engine::Runtime& runtime, float clock, const SceneDrawSettings& settings,
                  SceneDrawList& out, ImpostorChooser* impostors) {
    out.Clear();
    // The enabled models and effects on active objects, as the runtime keeps them: no scene walk.
    const std::vector<engine::ModelRenderer*>& models = runtime.Enabled<engine::ModelRenderer>();
    for (std::size_t i = 0; i < models.size(); ++i) {
        PrefetchAhead(models, i);
        CollectModel(*models[i], clock, settings, out, impostors);
    }
    for (const engine::ParticleEffect* effect : runtime.Enabled<engine::ParticleEffect>())
        CollectParticles(*effect, out);
    // The texts that stand in the world.
    for (const engine::ui::Text* text : runtime.Enabled<engine::ui::Text>())
        if (!text->text.empty()) out.labels.push_back({text, text->transform()->localToWorldMatrix()});
    PlaceShadows(settings, out);
}

}  // namespace render
