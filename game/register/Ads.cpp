#include "ads/AdsManager.h"
#include "ads/AnalyticsEventSender.h"
#include "ads/SDKInit.h"
#include "ads/StandInAdScreen.h"
#include "engine/ui/ButtonActions.h"
#include "game/register/Register.h"

namespace game {

void RegisterAds(engine::TypeRegistry& types) {
    types.AddComponent<Templates::Ads::AdsManager>();
    types.AddComponent<AnalyticsEventSender>();
    types.AddComponent<SDKInit>();
    types.AddComponent<Templates::Ads::StandInAdScreen>();

    // The key is plain text matched against scene files, so the compiler cannot notice if the two
    // drift apart.
    engine::ui::ButtonActions::Add("StandInAdScreen.CloseAd", &Templates::Ads::StandInAdScreen::CloseAd);
}

}  // namespace game
