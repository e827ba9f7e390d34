#include "ads/AdsManager.h"
#include "ads/AnalyticsEventSender.h"
#include "ads/SDKInit.h"
#include "game/register/Register.h"

namespace game {

void RegisterAds(engine::TypeRegistry& types) {
    types.AddComponent<Templates::Ads::AdsManager>();
    types.AddComponent<AnalyticsEventSender>();
    types.AddComponent<SDKInit>();
}

}  // namespace game
