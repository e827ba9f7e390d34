#pragma once
// A wall of loose pieces: the creature's contact throws them forwards, upwards and sideways.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialize/FieldMark.h"

namespace Obstacles {

class Wall : public engine::Behaviour {
  public:
    glm::vec2 _forwardRandomSpeedRange{10, 20};
    glm::vec2 _verticalRandomSpeedRange{2, 5};
    glm::vec2 _sideRandomSpeedRange{-10, 10};
    // Every physics body on the wall and its active descendants, in hierarchy order.
    std::vector<engine::Ref<engine::Rigidbody>> _wallPieces;

    // Raised after each explosion. Outlives scenes; a destroyed member is never called.
    static inline engine::Event<> OnHit;

    template <class V>
    void Fields(V& v) {
        v("_forwardRandomSpeedRange", _forwardRandomSpeedRange);
        v("_verticalRandomSpeedRange", _verticalRandomSpeedRange);
        v("_sideRandomSpeedRange", _sideRandomSpeedRange);
        v("_wallPieces", _wallPieces, engine::kRequired);
    }

    // What a designer's tool runs when the wall changes: gathers the pieces again.
    void GatherPieces();
    void OnTriggerEnter(engine::Collider& other) override;
    void Explode();
    glm::vec3 RandomVelocity();
};

}  // namespace Obstacles
