#pragma once
// Pays gems for a won boss or bonus level: the only way to earn them, so that every item priced in
// gems can be bought.
#include "engine/Behaviour.h"

namespace Templates {

class SpecialLevelGems : public engine::Behaviour {
  public:
    int bossLevelGems = 0;
    int bonusLevelGems = 0;

    template <class V>
    void Fields(V& v) {
        v("bossLevelGems", bossLevelGems);
        v("bonusLevelGems", bonusLevelGems);
    }

    void Start() override;
    // The gems the level being played pays when won: 0 for a plain level.
    int GemsForCurrentLevel() const;

  private:
    void OnWinLevel();
};

}  // namespace Templates
