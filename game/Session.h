#pragma once
// One run of the game: the registered types, a runtime with its stored settings, the assets folder
// and the scene list. The executable's headless and windowed modes and the end-to-end tests all
// start the game through it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"

namespace game {

struct SessionOptions {
    std::filesystem::path assetsDir;
    // Folder of the stored settings (settings.json); none keeps them in memory only.
    std::optional<std::filesystem::path> dataDir;
    // Scene to open instead of the start-up scene.
    std::optional<std::string> scene;
    std::uint64_t seed = 0x5eed;
    // The ads implementation: "dummy", "simulated" or "simulated:<flags>" (ads/AdsImplSelection.h).
    std::string ads = "dummy";
    const engine::Clock* clock = nullptr;
};

class Session {
  public:
    // Reads the scene list; a bad list throws engine::LoadError, an unknown ads name
    // std::invalid_argument.
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    engine::AssetDatabase& assets() { return *assets_; }
    const SessionOptions& options() const { return options_; }
    const std::vector<std::string>& sceneList() const { return scenes_; }

    // Opens the start-up scene (or options.scene). Throws engine::LoadError for a bad file or an
    // unknown scene name.
    void Start();
    // One frame; throws engine::LoadError when the content turned out broken in it (a scene file
    // refused, a service missing from the scene), naming the file.
    void Step(float realDelta);
    // Saves the stored settings.
    void Quit() { runtime_->Quit(); }
    // Whether broken content was met since the last check, and the check itself, which throws
    // its engine::LoadError: for callers that step the runtime themselves (the autoplay bot).
    bool failed() const { return failure_.has_value(); }
    void ThrowContentFailure();

    static std::filesystem::path SettingsFile(const std::filesystem::path& dataDir) {
        return dataDir / "settings.json";
    }

  private:
    SessionOptions options_;
    std::unique_ptr<engine::AssetDatabase> assets_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::vector<std::string> scenes_;
    std::optional<engine::LoadError> failure_;
};

}  // namespace game
