#pragma once
// What an object looks like: a list of coloured primitives, placed relative to the object.
// The renderer reads it; gameplay never needs to. Shared looks come from a ModelAsset.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EnabledList.h"
#include "engine/NearestInParent.h"
#include "engine/serialize/EnumNames.h"

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Plane };

struct Primitive {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec4 colour{1, 1, 1, 1};
    glm::vec3 position{0, 0, 0};
    glm::vec3 eulerAngles{0, 0, 0};  // degrees
    glm::vec3 scale{1, 1, 1};
    // Which body part this is, for procedural animation ("body", "head", "legL", "legR", "armL",
    // "armR", "tail", "fin", ...); empty for rigid parts.
    std::string part;

    template <class V>
    void Fields(V& v) {
        v("shape", shape);
        v("colour", colour);
        v("position", position);
        v("eulerAngles", eulerAngles);
        v("scale", scale);
        v("part", part);
    }
};

class Animator;

class ModelRenderer : public Behaviour {
  public:
    const std::vector<Primitive>& primitives() const { return primitives_; }
    // A change in place. It counts as made on this call, so finish it before the next frame is drawn.
    std::vector<Primitive>& EditPrimitives() {
        stamp_ = 0;
        return primitives_;
    }
    void SetPrimitives(std::vector<Primitive> primitives) {
        primitives_ = std::move(primitives);
        stamp_ = 0;
    }
    // Models with one stamp hold the same primitives, so what a reader works out from them once
    // (a picture of the look, its reach) holds for every model with that stamp, frame after frame,
    // without reading them again. A change gets a stamp never given before.
    std::uint64_t primitivesStamp() const {
        if (!stamp_) stamp_ = ++lastStamp_;
        return stamp_;
    }

    bool castShadow = true;
    // Its boxes are surfaces shadows fall on (a stair's steps), not only the ground.
    bool receiveShadows = false;

    // The animator that poses it: the nearest on its object or above.
    Animator* animator() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("primitives", primitives_);
        stamp_ = 0;  // the visit may have written them
        v("castShadow", castShadow);
        v("receiveShadows", receiveShadows);
    }

  private:
    std::vector<Primitive> primitives_;
    mutable std::uint64_t stamp_ = 0;  // 0: none given since the last change
    static inline std::uint64_t lastStamp_ = 0;
    NearestInParent<Animator> animator_;
    EnabledListPlace listPlace_;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::PrimitiveShape> {
    static constexpr engine::EnumName<engine::PrimitiveShape> kNames[] = {
        {engine::PrimitiveShape::Box, "Box"},         {engine::PrimitiveShape::Sphere, "Sphere"},
        {engine::PrimitiveShape::Capsule, "Capsule"}, {engine::PrimitiveShape::Cylinder, "Cylinder"},
        {engine::PrimitiveShape::Cone, "Cone"},       {engine::PrimitiveShape::Plane, "Plane"},
    };
};
