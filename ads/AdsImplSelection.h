#pragma once
// Which ads implementation each new AdsManager is built with. The dummy is the default.
#include <functional>
#include <memory>
#include <string>

#include "ads/IAdsImpl.h"

namespace Templates::Ads {

using AdsImplFactory = std::function<std::unique_ptr<IAdsImpl>()>;

// "dummy", or "simulated" with optional flags after a colon, separated by commas:
// "simulated:fail-loads", "simulated:fail-shows", "simulated:skip", "simulated:fail-loads,skip".
// Returns false, and keeps the current choice, for a name it does not know.
bool SelectAdsImpl(const std::string& name);
// An empty factory goes back to the dummy.
void SetAdsImplFactory(AdsImplFactory factory);
std::unique_ptr<IAdsImpl> CreateAdsImpl();

}  // namespace Templates::Ads
