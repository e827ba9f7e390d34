#pragma once
// What a player sees of the simulated ad network: a full-screen stand-in for the ad on screen, with
// what it stands for, a countdown and a close button (closing a rewarded video early pays nothing).
// It sits under the ads manager's object and shows nothing with any other implementation.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Text.h"

namespace Templates::Ads {

class SimulatedAdsImpl;

class StandInAdScreen : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::ui::Text> kindText;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::ui::Text> closeText;

    template <class V>
    void Fields(V& v) {
        v("screen", screen, engine::kRequired);
        v("kindText", kindText, engine::kRequired);
        v("countdownText", countdownText, engine::kRequired);
        v("closeText", closeText, engine::kRequired);
    }

    void Start() override;
    // The countdown.
    void Update() override { Refresh(); }
    // The close button's action.
    void CloseAd();

  private:
    SimulatedAdsImpl* Simulated() const;
    void Refresh();
};

}  // namespace Templates::Ads
