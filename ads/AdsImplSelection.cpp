/*
 * Keeps one process-wide factory that decides what CreateAdsImpl builds. SelectAdsImpl turns a
 * name into a factory and stores it; CreateAdsImpl reads the store at each call, so a new choice
 * reaches only implementations created after it.
 */
#include "ads/AdsImplSelection.h"

#include <sstream>

#include "ads/AdsDummyImpl.h"
#include "ads/SimulatedAdsImpl.h"

namespace Templates::Ads {

namespace {
AdsImplFactory& Factory() {
    static AdsImplFactory factory;
    return factory;
}

bool ParseSimulatedFlags(const std::string& flags, SimulatedAdsOptions& options) {
    std::istringstream in(flags);
    for (std::string flag; std::getline(in, flag, ',');) {
        if (flag == "fail-loads")
            options.failLoads = true;
        else if (flag == "fail-shows")
            options.failShows = true;
        else if (flag == "skip")
            options.skipRewarded = true;
        else
            return false;
    }
    return true;
}
}  // namespace

bool SelectAdsImpl(const std::string& name) {
    if (name == "dummy") {
        SetAdsImplFactory(nullptr);
        return true;
    }
    // "simulated:fail-loads,skip" splits into the kind "simulated" and the flags
    // "fail-loads,skip"; with no colon the whole name is the kind. The flags fill a local first,
    // so an unknown one returns before the stored factory is touched.
    const std::string kind = name.substr(0, name.find(':'));
    if (kind != "simulated") return false;
    SimulatedAdsOptions options;
    if (name.size() > kind.size() && !ParseSimulatedFlags(name.substr(kind.size() + 1), options))
        return false;
    SetAdsImplFactory([options] { return std::make_unique<SimulatedAdsImpl>(options); });
    return true;
}

void SetAdsImplFactory(AdsImplFactory factory) {
    Factory() = std::move(factory);
}

std::unique_ptr<IAdsImpl> CreateAdsImpl() {
    if (Factory()) return Factory()();
    return std::make_unique<AdsDummyImpl>();
}

}  // namespace Templates::Ads
