#pragma once
// What an object looks like: a list of coloured primitives, placed relative to the object.
// The renderer reads it; gameplay never needs to. Shared looks come from a ModelAsset.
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
    std::vector<Primitive> primitives;
    bool castShadow = true;
    // Its boxes are surfaces shadows fall on (a stair's steps), not only the ground.
    bool receiveShadows = false;

    // The animator that poses it: the nearest on its object or above.
    Animator* animator() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("primitives", primitives);
        v("castShadow", castShadow);
        v("receiveShadows", receiveShadows);
    }

  private:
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
