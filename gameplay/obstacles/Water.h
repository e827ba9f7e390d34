#pragma once
// A water volume: inside it the creature's skin holder glides to a height that depends on the skin.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/obstacles/SkinLocalHeightsInWater.h"

namespace Obstacles {

class Water : public engine::Behaviour {
  public:
    std::shared_ptr<SkinLocalHeightsInWater> heightsData;

    static constexpr float kGlideSeconds = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("heightsData", heightsData, engine::kRequired);
    }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Obstacles
