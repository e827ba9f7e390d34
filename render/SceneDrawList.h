#pragma once
// What the 3D passes draw this frame, read from the loaded scenes without touching them: every
// primitive of every visible model placed in the world (posed by its animator), the blob shadows
// under the models, the live particles and the labels standing in the world.
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/ModelRenderer.h"
#include "render/StampMap.h"
#include "render/WorldLabels.h"

namespace engine {
class Runtime;
}

namespace render {

constexpr std::size_t kShapeCount = 6;

struct MeshInstance {
    glm::mat4 model;
    glm::vec4 colour;
};

struct TransparentInstance {
    engine::PrimitiveShape shape;
    MeshInstance instance;
};

// A far model drawn as one picture, a cell of its look's atlas (see ImpostorChooser).
struct Impostor {
    glm::vec3 centre;  // in the world; the picture faces the camera through it
    float scale;       // world units per model unit
    std::uint32_t look;
    int cell;
};

struct BlobShadow {
    glm::vec3 centre;  // on the ground
    float radius;
    float strength;  // 0 … 1, fading as the model rises
};

// Where a shadow is cast from, before the surface under it is known.
struct ShadowCaster {
    glm::vec3 position;
    float radius;
};

// The top of a box that shadows fall on: world to the box's unit cube, and the top's height.
struct ShadowReceiver {
    glm::mat4 toBox;
    float top;
};

struct Billboard {
    glm::vec3 centre;
    float size;
    glm::vec4 colour;
};

// What the walk of the models gathers. A walk shared out among threads gathers one of these a part
// and joins them in order, so the list is the one a single thread would make.
struct ModelDraws {
    std::array<std::vector<MeshInstance>, kShapeCount> opaque;  // by shape
    std::vector<TransparentInstance> transparent;               // in scene order; sorted when drawn
    std::vector<Impostor> impostors;
    std::vector<ShadowCaster> casters;
    std::vector<ShadowReceiver> receivers;
    // Models whose look or reach was not known yet, collected after the walk (see CollectScene).
    std::vector<const engine::ModelRenderer*> unmet;

    void Clear();
    void Append(const ModelDraws& part);
};

struct SceneDrawList : ModelDraws {
    std::vector<BlobShadow> shadows;
    std::vector<Billboard> particles;
    std::vector<WorldLabel> labels;
    // Kept from frame to frame, not cleared: how far each look's parts reach from its upright axis,
    StampMap<float> reaches;
    // and the walk's parts when threads share it, so that their lists keep their room.
    std::vector<ModelDraws> parts;

    void Clear();
    std::size_t instanceCount() const;
};

struct SceneDrawSettings {
    float groundHeight = 0;      // blob shadows lie on this plane or on a receiving box above it
    float shadowFadeHeight = 6;  // above the ground by this much a shadow has faded out
    float shadowStrength = 0.35f;
    // A model wider than this casts one shadow per primitive (a row of trees), not one blob; of
    // those, parts wider than maxShadowRadius (a gate's beam, a stair's steps) cast none, since a
    // blob under a long thing reads as a stain, not a shadow.
    float singleShadowRadius = 2.5f;
    float maxShadowRadius = 1.5f;
};

class ImpostorChooser;
class WorkerPool;

// How far a model's primitives reach from its upright axis across the ground: its shadow's size.
float GroundReach(const std::vector<engine::Primitive>& primitives);

// Fills `out` (cleared first) from the active objects of the loaded scenes; `clock` is the game
// time that drives motions such as breathing and walking. With `impostors`, the models it takes
// are drawn as pictures and their primitives are not placed. With `workers`, a crowd's models are
// shared out among its threads.
void CollectScene(const engine::Runtime& runtime, float clock, const SceneDrawSettings& settings,
                  SceneDrawList& out, ImpostorChooser* impostors = nullptr, WorkerPool* workers = nullptr);

}  // namespace render
