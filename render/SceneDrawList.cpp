#include "render/SceneDrawList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "render/ImpostorChooser.h"
#include "render/Pose.h"
#include "render/WorkerPool.h"

namespace render {

namespace {

// What collecting a model would otherwise write to it, done first: its world pose worked out, its
// primitives stamped, its animator found (Awake built the animator's parameters already). After
// this, collecting the model only reads it, so models are collected side by side.
void Settle(const engine::ModelRenderer& model) {
    model.transform()->SettleWorld();
    (void)model.primitivesStamp();
    (void)model.animator();
}

bool CastsShadow(const engine::ModelRenderer& model) {
    return model.castShadow && !model.primitives().empty();
}

// Whether what is worked out once for each look is known for the model: its picture, its reach.
bool Met(const engine::ModelRenderer& model, const StampMap<float>& reaches,
         const ImpostorChooser* impostors) {
    if (impostors && !impostors->Met(model)) return false;
    return !CastsShadow(model) || reaches.Find(model.primitivesStamp());
}

// Learns what Met asks for, on one thread once the walk is done.
void Meet(const engine::ModelRenderer& model, StampMap<float>& reaches, ImpostorChooser* impostors) {
    if (impostors) impostors->Meet(model);
    const std::uint64_t stamp = model.primitivesStamp();
    if (CastsShadow(model) && !reaches.Find(stamp)) reaches.Add(stamp, GroundReach(model.primitives()));
}

float Reach(const engine::ModelRenderer& model, const StampMap<float>& known) {
    const float* reach = known.Find(model.primitivesStamp());
    // None only when the map was full and forgot it on the way.
    return reach ? *reach : GroundReach(model.primitives());
}

void AddShadow(glm::vec3 at, float radius, ModelDraws& out) {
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

void AddReceivers(const engine::ModelRenderer& model, const glm::mat4& world, ModelDraws& out) {
    for (const engine::Primitive& primitive : model.primitives()) {
        if (primitive.shape != engine::PrimitiveShape::Box) continue;
        const glm::mat4 box = world * PrimitiveMatrix(primitive);
        out.receivers.push_back({glm::inverse(box), (box * glm::vec4(0, 0.5f, 0, 1)).y});
    }
}

void AddPrimitives(const engine::ModelRenderer& model, const glm::mat4& world, const PoseChannels& pose,
                   ModelDraws& out) {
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
                  const StampMap<float>& reaches, const ImpostorChooser* impostors, ModelDraws& out) {
    const engine::Transform& transform = *model.transform();
    const glm::mat4 world = transform.localToWorldMatrix();
    const PoseChannels pose = AnimatorPose(model.animator(), clock);
    const ImpostorLook* picture = impostors ? impostors->Take(model, world, pose, out.impostors) : nullptr;
    if (!picture) AddPrimitives(model, world, pose, out);
    if (model.receiveShadows) AddReceivers(model, world, out);
    if (!CastsShadow(model)) return;

    const glm::vec3 scale = glm::abs(transform.lossyScale());
    const float across = std::max(scale.x, scale.z);
    // A picture's look has the same primitives, and knows their reach without a look-up.
    const float reach = picture ? picture->groundReach() : Reach(model, reaches);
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
// the caches; so what a model's collection reads is asked for a few models ahead (up to `end`), each
// thing once what leads to it has arrived: the model, then its transform and object, then its animator.
void PrefetchAhead(const std::vector<engine::ModelRenderer*>& models, std::size_t i, std::size_t end) {
    constexpr std::size_t kModel = 12, kTransform = 8, kAnimator = 4;
    if (i + kModel < end) Prefetch(models[i + kModel]);
    if (i + kTransform < end) {
        Prefetch(models[i + kTransform]->transform());
        __builtin_prefetch(models[i + kTransform]->gameObject());
    }
    if (i + kAnimator < end)
        if (const engine::Animator* animator = models[i + kAnimator]->animator()) {
            Prefetch(animator);
            // Its states and their times lie further in than the first lines.
            const char* states = reinterpret_cast<const char*>(&animator->currentState());
            for (int at = 0; at < 128; at += 64) __builtin_prefetch(states + at);
        }
}

void CollectModels(const std::vector<engine::ModelRenderer*>& models, std::size_t begin, std::size_t end,
                   float clock, const SceneDrawSettings& settings, const StampMap<float>& reaches,
                   const ImpostorChooser* impostors, ModelDraws& out) {
    for (std::size_t i = begin; i < end; ++i) {
        PrefetchAhead(models, i, end);
        const engine::ModelRenderer& model = *models[i];
        if (Met(model, reaches, impostors))
            CollectModel(model, clock, settings, reaches, impostors, out);
        else
            out.unmet.push_back(&model);
    }
}

// Settles every model, front to back, telling how far it has come every so many.
void SettleAll(const std::vector<engine::ModelRenderer*>& models, std::atomic<std::size_t>& settled) {
    constexpr std::size_t kTellEvery = 32;
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (i + 8 < models.size()) Prefetch(models[i + 8]);
        if (i + 4 < models.size()) {
            Prefetch(models[i + 4]->transform());
            Prefetch(models[i + 4]->gameObject());
        }
        Settle(*models[i]);
        if ((i + 1) % kTellEvery == 0) settled.store(i + 1, std::memory_order_release);
    }
    settled.store(models.size(), std::memory_order_release);
}

// A part of the walk is this many models or more: fewer are not worth waking a thread for.
constexpr std::size_t kModelsPerPart = 128;
// Parts a thread, so that one that was slow to wake or met the costly models is not waited for.
constexpr std::size_t kPartsPerThread = 3;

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

void ModelDraws::Clear() {
    for (auto& list : opaque) list.clear();
    transparent.clear();
    impostors.clear();
    casters.clear();
    receivers.clear();
    unmet.clear();
}

void ModelDraws::Append(const ModelDraws& part) {
    const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    for (std::size_t shape = 0; shape < kShapeCount; ++shape) append(opaque[shape], part.opaque[shape]);
    append(transparent, part.transparent);
    append(impostors, part.impostors);
    append(casters, part.casters);
    append(receivers, part.receivers);
    append(unmet, part.unmet);
}

void SceneDrawList::Clear() {
    ModelDraws::Clear();
    shadows.clear();
    particles.clear();
    labels.clear();
}

std::size_t SceneDrawList::instanceCount() const {
    std::size_t n = transparent.size();
    for (const auto& list : opaque) n += list.size();
    return n;
}

void CollectScene(const engine::Runtime& runtime, float clock, const SceneDrawSettings& settings,
                  SceneDrawList& out, ImpostorChooser* impostors, WorkerPool* workers) {
    out.Clear();
    // The enabled models and effects on active objects, as the runtime keeps them: no scene walk.
    const std::vector<engine::ModelRenderer*>& models = runtime.Enabled<engine::ModelRenderer>();
    const std::size_t parts =
        workers && workers->threads() > 0
            ? std::min(models.size() / kModelsPerPart,
                       kPartsPerThread * static_cast<std::size_t>(workers->threads() + 1))
            : 1;
    if (parts <= 1) {
        // Alone, the walk may settle each model as it reads it.
        CollectModels(models, 0, models.size(), clock, settings, out.reaches, impostors, out);
    } else {
        if (out.parts.size() < parts) out.parts.resize(parts);
        // This thread settles the models while the others collect the ones settled.
        std::atomic<std::size_t> settled{0};
        workers->Run(
            static_cast<int>(parts), [&] { SettleAll(models, settled); },
            [&](int part) {
                const std::size_t p = static_cast<std::size_t>(part);
                const std::size_t begin = models.size() * p / parts, end = models.size() * (p + 1) / parts;
                while (settled.load(std::memory_order_acquire) < end) std::this_thread::yield();
                ModelDraws& draws = out.parts[p];
                draws.Clear();
                CollectModels(models, begin, end, clock, settings, out.reaches, impostors, draws);
            });
        for (std::size_t part = 0; part < parts; ++part) out.Append(out.parts[part]);
    }
    // Models met for the first time come last, once their looks and reaches are learnt: the walk
    // only reads them. Every part walks alike, so the list is the same with threads or without.
    for (const engine::ModelRenderer* model : out.unmet) {
        Meet(*model, out.reaches, impostors);
        CollectModel(*model, clock, settings, out.reaches, impostors, out);
    }
    for (const engine::ParticleEffect* effect : runtime.Enabled<engine::ParticleEffect>())
        CollectParticles(*effect, out);
    // The texts that stand in the world.
    for (const engine::ui::Text* text : runtime.Enabled<engine::ui::Text>())
        if (!text->text.empty()) out.labels.push_back({text, text->transform()->localToWorldMatrix()});
    PlaceShadows(settings, out);
}

}  // namespace render
