#pragma once
// The panel shown when a level ends: the win banner and three stars one after another, or the lose
// banner and one star; and the two ways on, to the next level or a restart.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/serialize/FieldMark.h"
#include "ui/levelend/FinishStar.h"

namespace Templates::UI {

class FinishPanel : public engine::Behaviour {
  public:
    static constexpr int WIN_ACTIVE_STARS_COUNT = 3;
    static constexpr int LOSE_ACTIVE_STARS_COUNT = 1;
    static constexpr float DELAY_BTWN_STARS_SHOW = 0.6f;

    engine::Ref<engine::GameObject> winBanner;
    engine::Ref<engine::GameObject> loseBanner;
    std::vector<engine::Ref<FinishStar>> stars;

    template <class V>
    void Fields(V& v) {
        v("winBanner", winBanner, engine::kRequired);
        v("loseBanner", loseBanner, engine::kRequired);
        v("stars", stars, engine::kRequired);
    }

    void OnGameOver(bool isWon);
    engine::Routine AnimateStars(bool isWon);
    // Bound to the panel's buttons.
    void Next();
    void Restart();

    void Start() override;
};

}  // namespace Templates::UI
