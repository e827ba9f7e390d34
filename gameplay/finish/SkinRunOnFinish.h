#pragma once
// Binds a level's finish to the skin run: when the finish list is raised, the creature's skin holder
// runs to this level's finish place.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/player/PlayerSkinChanger.h"

namespace gameplay {

class SkinRunOnFinish : public engine::Behaviour {
  public:
    engine::Ref<Player::PlayerSkinChanger> skinChanger;
    engine::Ref<engine::Transform> finishPlace;

    template <class V>
    void Fields(V& v) {
        v("skinChanger", skinChanger, engine::kRequired);
        v("finishPlace", finishPlace, engine::kRequired);
    }

    void Start() override;
    void OnFinish();
};

}  // namespace gameplay
