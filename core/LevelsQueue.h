#pragma once
// The level list asset: every level in play order; index 0 is the first level.
#include <vector>

#include "core/PlayableLevel.h"
#include "engine/Asset.h"
#include "engine/serialize/ReadContext.h"

namespace Templates {

class LevelsQueue : public engine::Asset {
  public:
    std::vector<PlayableLevel> levels;

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
    }

    // At least one level; that each names a scene of the list is checked with the list (--check-assets).
    void CheckContent(engine::ReadContext& context) const;
};

}  // namespace Templates
