#pragma once
// Marks the root of one skin model under the skin holder.
#include "engine/Behaviour.h"
#include "gameplay/player/SkinType.h"

namespace Player {

class Skin : public engine::Behaviour {
  public:
    Player::SkinType SkinType = Player::SkinType::Fish;

    template <class V>
    void Fields(V& v) {
        v("SkinType", SkinType);
    }
};

}  // namespace Player
