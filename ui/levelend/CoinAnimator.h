#pragma once
// Flies a stream of coin pictures from one place to another, one coin after the other: coins from
// the pool "CoinUI" move to the target over their life time and go back to the pool at its end.
#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Templates::UI {

class CoinAnimator : public Singleton<CoinAnimator> {
  public:
    static constexpr const char* PoolCoinUI = "CoinUI";

    float _spawnPeriod = 0;
    float _lifeTime = 0;
    int _coinsCount = 0;
    // Raised as each coin reaches its target.
    engine::Event<> onCoinLanded;

    template <class V>
    void Fields(V& v) {
        v("_spawnPeriod", _spawnPeriod);
        v("_lifeTime", _lifeTime);
        v("_coinsCount", _coinsCount);
    }

    // Starts one stream and returns at once; several streams may run side by side.
    void SpawnMovingCoins(engine::Transform& moveFrom, engine::Transform& moveTo);
    engine::Routine SpawnCoins(engine::Ref<engine::Transform> moveFrom,
                               engine::Ref<engine::Transform> moveTo);
};

}  // namespace Templates::UI
