#pragma once
// In the start-up scene: loads the scene of the stored level on the first frame.
#include "core/LevelManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"

namespace Templates {

class Preloader : public engine::Behaviour {
  public:
    // Only its level list and stored values are used; it may sit on an inactive object.
    engine::Ref<LevelManager> levelManager;

    template <class V>
    void Fields(V& v) {
        v("levelManager", levelManager, engine::kRequired);
    }

    void Start() override;
};

}  // namespace Templates
