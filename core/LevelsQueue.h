#pragma once
// The level list asset: every level in play order; index 0 is the first level.
#include <vector>

#include "core/PlayableLevel.h"
#include "engine/Asset.h"

namespace Templates {

class LevelsQueue : public engine::Asset {
  public:
    std::vector<PlayableLevel> levels;

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
    }
};

}  // namespace Templates
