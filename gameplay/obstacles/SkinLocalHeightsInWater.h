#pragma once
// How high the skin holder sits inside water, per skin: a data asset shared by every water volume.
#include <vector>

#include "engine/Asset.h"
#include "gameplay/player/SkinType.h"

namespace Obstacles {

struct SkinLocalHeight {
    Player::SkinType skinType = Player::SkinType::Fish;
    float localHeight = 0;  // at a holder scale of 1

    template <class V>
    void Fields(V& v) {
        v("skinType", skinType);
        v("localHeight", localHeight);
    }
};

class SkinLocalHeightsInWater : public engine::Asset {
  public:
    std::vector<SkinLocalHeight> _skinLocalHeights;

    const std::vector<SkinLocalHeight>& SkinLocalHeights() const { return _skinLocalHeights; }

    template <class V>
    void Fields(V& v) {
        v("_skinLocalHeights", _skinLocalHeights);
    }
};

}  // namespace Obstacles
