#pragma once
// The sounds of the screens: a click for every button tapped and a ting for every coin that lands in
// the counter, each coin of a stream a little higher than the one before.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/audio/SoundEffect.h"
#include "engine/serialize/FieldMark.h"
#include "ui/levelend/CoinAnimator.h"

namespace Templates::UI {

class InterfaceSounds : public engine::Behaviour {
  public:
    engine::Ref<CoinAnimator> coins;
    std::shared_ptr<engine::audio::SoundEffect> buttonTap, coinLanding;

    // Coins landing closer together than this count as one stream, rising in pitch.
    static constexpr float kStreamGap = 0.5f;
    static constexpr float kPitchPerCoin = 0.03f;
    static constexpr int kCoinsPerClimb = 12;

    template <class V>
    void Fields(V& v) {
        v("coins", coins, engine::kRequired);
        v("buttonTap", buttonTap, engine::kRequired);
        v("coinLanding", coinLanding, engine::kRequired);
    }

    void Start() override;

    void OnButtonClicked();
    void OnCoinLanded();

  private:
    double lastCoin_ = -1e9;
    int coinInStream_ = 0;
};

}  // namespace Templates::UI
