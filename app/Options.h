#pragma once
// The command line of the swell executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool checkAssets = false;
    std::optional<int> frames;                       // none: until the window closes or a signal comes
    std::optional<std::filesystem::path> dataDir;    // none: $XDG_DATA_HOME/swell or ~/.local/share/swell
    std::optional<std::filesystem::path> assetsDir;  // none: the source tree's assets/
    std::optional<std::string> scene;
    std::uint64_t seed = 0x5eed;
    bool autoplay = false;
    bool noSteering = false;  // the bot only taps: it runs into walls
    bool shop = false;        // the bot shops before each level
    float reactionDelay = 0;  // seconds the steering bot lags behind what it sees
    float aimNoise = 0;       // world units the steering bot may miss its lane by
    int levels = 1;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> ads;  // "dummy" or "simulated[:flags]"; none: the mode's default
};

// The options, or the one-line reason the command line is refused.
std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv);
const char* Usage();

// Where stored settings live when --data-dir is not given; none when no home is known.
std::optional<std::filesystem::path> DefaultDataDir();
std::filesystem::path DefaultAssetsDir();

}  // namespace app
