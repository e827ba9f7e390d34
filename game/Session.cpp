#include "game/Session.h"

#include <stdexcept>

#include "ads/AdsImplSelection.h"
#include "engine/Excerpt.h"
#include "game/SceneList.h"
#include "game/register/Register.h"

namespace game {

namespace {
engine::RuntimeOptions RuntimeOptionsFor(const SessionOptions& options) {
    engine::RuntimeOptions runtime;
    if (options.dataDir) runtime.settingsFile = Session::SettingsFile(*options.dataDir);
    runtime.clock = options.clock;
    runtime.seed = options.seed;
    return runtime;
}
}  // namespace

Session::Session(SessionOptions options) : options_(std::move(options)) {
    if (!Templates::Ads::SelectAdsImpl(options_.ads))
        throw std::invalid_argument("unknown ads implementation " + engine::Quoted(options_.ads));
    assets_ = std::make_unique<engine::AssetDatabase>(options_.assetsDir, RegisterGameTypes());
    scenes_ = ReadSceneList(*assets_);
    runtime_ = std::make_unique<engine::Runtime>(RuntimeOptionsFor(options_));
    AddScenes(*runtime_, *assets_, scenes_);
    // The first problem is the one reported; the run ends after the frame that met it.
    runtime_->onContentError = [this](const engine::ContentError& error) {
        if (failure_) return;
        if (const auto* load = dynamic_cast<const engine::LoadError*>(&error)) {
            failure_ = *load;
        } else {
            const engine::Scene* scene = runtime_->activeScene();
            const std::string file =
                scene ? assets_->ScenePath(scene->name()).string() : assets_->root().string();
            failure_ = engine::LoadError(file, "", error.what());
        }
    };
}

// The runtime goes first: its scenes hold the assets.
Session::~Session() {
    // Whatever the last hooks raise, the run is over: nobody is left to report it to.
    runtime_->onContentError = nullptr;
    runtime_.reset();
}

void Session::Start() {
    const std::string name = options_.scene.value_or(scenes_.front());
    if (!runtime_->scenes().IndexOf(name))
        throw engine::LoadError((assets_->root() / "scenes" / "SceneList.json").string(), "/scenes",
                                "no scene " + engine::Quoted(name) + " in the scene list");
    runtime_->LoadSceneNow(name);
    ThrowContentFailure();
}

void Session::Step(float realDelta) {
    runtime_->Step(realDelta);
    ThrowContentFailure();
}

void Session::ThrowContentFailure() {
    if (!failure_) return;
    engine::LoadError error = *failure_;
    failure_.reset();
    throw error;
}

}  // namespace game
