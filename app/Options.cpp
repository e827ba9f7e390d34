/*
 * Reads the command line into an Options value or a one-line refusal, and supplies the default
 * folders. ParseOptions goes through the arguments once, left to right: each option is split from
 * an attached value, then handled by a small lambda that checks the value before storing it. The
 * first problem ends the parse, and a repeated option keeps its last value. Rules about
 * combinations come after the loop, so the order in which options are given does not matter to
 * them.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Excerpt.h"

namespace app {

namespace {
// A bot slower or wilder than this is not playing any more.
constexpr float kMostReactionDelay = 5;
// Keep both limits whole: the refusal prints them cut to int, so 5.5 would be shown as 5.
constexpr float kMostAimNoise = 10;

// The whole text must be one number: "12x" stops at the x and is refused, as are an empty text and
// a value too large for T. from_chars skips no spaces and takes a minus sign only for signed
// types.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The browser's C++ library reads no floats with from_chars. Digits and a point only: no sign,
// spaces, hex or words such as "inf".
bool ParseNumber(std::string_view text, float& value) {
    // The empty text has to be caught here, because strtof would stop at its start, which is also
    // its end, and the last check would pass.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return false;
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtof(copy.c_str(), &end);
    // Refuses what the character check lets through: "1.2.3" stops at the second point, and "."
    // alone converts nothing.
    return end == copy.c_str() + copy.size();
}

// A single dash other than -h does not count as an option, so in "--frames -5" the -5 is taken as
// the value and then refused by the range check.
bool IsOption(std::string_view arg) {
    return arg.starts_with("--") || arg == "-h";
}
}  // namespace

const char* Usage() {
    return "Usage: swell [options]\n"
           "  --headless          run without a window; the log goes to standard output\n"
           "  --frames N          run N frames of 1/60 s, then save and exit\n"
           "  --data-dir DIR      keep stored settings in DIR (default $XDG_DATA_HOME/swell\n"
           "                      or ~/.local/share/swell)\n"
           "  --scene NAME        open the scene NAME instead of the start-up scene\n"
           "  --seed N            seed of the random numbers\n"
           "  --autoplay          let the bot play (in the window, or with --headless)\n"
           "  --levels N          with --autoplay: play N levels (default 1)\n"
           "  --no-steering       with --autoplay: the bot only taps to start, so it runs into walls\n"
           "  --shop              with --autoplay: the bot buys the cheapest item it can pay for\n"
           "                      before each level and equips it\n"
           "  --reaction-delay S  with --autoplay: the bot steers S seconds late (default 0)\n"
           "  --aim-noise U       with --autoplay: the bot misses its lane by up to U units (default 0)\n"
           "  --screenshot FILE   with the window: write a PNG of it after --frames frames\n"
           "  --ads dummy|simulated   the ads implementation (default: simulated in the window,\n"
           "                      dummy with --headless); simulated takes flags:\n"
           "                      simulated:fail-loads,fail-shows,skip\n"
           "  --assets DIR        read scenes, prefabs and data from DIR\n"
           "  --check-assets      load every scene, prefab and data asset, list each problem\n"
           "                      as one line, and exit (2 when there is any)\n"
           "  --help              show this text\n"
           "Exit status: 0 when the run ends normally, 2 for a bad argument or a bad file.\n";
}

std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string_view> attached;
        // "--frames=60" becomes the option --frames with "60" attached. The split is at the first
        // equals sign, so a value may contain more of them; arguments without the leading dashes
        // are left whole.
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            attached = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // An attached value is refused even when it is empty, as in "--headless=", because
        // attached is set whenever there was an equals sign.
        auto flag = [&](bool& target) -> std::optional<std::string> {
            if (attached) return "option " + engine::Quoted(arg) + " takes no value";
            target = true;
            return std::nullopt;
        };
        std::string_view value;
        // Fills value from the attached text or from the next argument. An attached empty text
        // counts as a value here, so each caller has to judge it.
        auto takeValue = [&]() -> bool {
            if (attached) {
                value = *attached;
                return true;
            }
            // The next option is not a value: "--data-dir --headless" lacks the folder. A value that
            // starts with "--" is written attached: --data-dir=--odd.
            if (i + 1 >= argc || IsOption(argv[i + 1])) return false;
            // Moving i on keeps the loop from reading the value as an option: with --frames at
            // index 1 and 60 at index 2, the loop goes on at 3.
            value = argv[++i];
            return true;
        };
        auto missing = [&] { return "option " + engine::Quoted(arg) + " needs a value"; };
        // target is generic because --frames fills an optional<int> and --levels a plain int. It
        // is written only after the check, so a refused value never reaches the options.
        auto wholeNumber = [&](int least, auto& target) -> std::optional<std::string> {
            int number = 0;
            if (!takeValue()) return missing();
            if (!ParseNumber(value, number) || number < least)
                return std::string(arg) + " needs a whole number of " + std::to_string(least) + " or more";
            target = number;
            return std::nullopt;
        };
        auto realNumber = [&](float most, float& target) -> std::optional<std::string> {
            float number = 0;
            if (!takeValue()) return missing();
            // Written as a negated range so that anything not provably inside it is refused; a row
            // of digits too long for a float becomes infinity and fails here too.
            if (!ParseNumber(value, number) || !(number >= 0 && number <= most))
                return std::string(arg) + " needs a number from 0 to " +
                       std::to_string(static_cast<int>(most));
            target = number;
            return std::nullopt;
        };
        std::optional<std::string> error;
        if (arg == "--help" || arg == "-h") {
            error = flag(options.help);
        } else if (arg == "--headless") {
            error = flag(options.headless);
        } else if (arg == "--check-assets") {
            error = flag(options.checkAssets);
        } else if (arg == "--autoplay") {
            error = flag(options.autoplay);
        } else if (arg == "--no-steering") {
            error = flag(options.noSteering);
        } else if (arg == "--shop") {
            error = flag(options.shop);
        } else if (arg == "--frames") {
            error = wholeNumber(0, options.frames);
        } else if (arg == "--levels") {
            error = wholeNumber(1, options.levels);
        } else if (arg == "--reaction-delay") {
            error = realNumber(kMostReactionDelay, options.reactionDelay);
        } else if (arg == "--aim-noise") {
            error = realNumber(kMostAimNoise, options.aimNoise);
        } else if (arg == "--seed") {
            if (!takeValue()) return missing();
            // The seed is unsigned and 64 bits wide, so it skips wholeNumber, which reads through
            // an int; "-1" fails because no minus sign is accepted.
            if (!ParseNumber(value, options.seed)) return "--seed needs a whole number of 0 or more";
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--screenshot" || arg == "--scene") {
            if (!takeValue()) return missing();
            // Catches "--data-dir=" and an empty quoted argument, which takeValue lets through.
            if (value.empty()) return "option " + engine::Quoted(arg) + " needs a value";
            if (arg == "--data-dir") options.dataDir = std::filesystem::path(value);
            if (arg == "--assets") options.assetsDir = std::filesystem::path(value);
            if (arg == "--screenshot") options.screenshot = std::filesystem::path(value);
            if (arg == "--scene") options.scene = std::string(value);
        } else if (arg == "--ads") {
            if (!takeValue()) return missing();
            // Only the part up to the colon is checked here; the flags after it are passed on as
            // text.
            if (value != "dummy" && value != "simulated" && !value.starts_with("simulated:"))
                return "--ads takes dummy or simulated";
            options.ads = std::string(value);
        } else {
            // Quotes argv[i] rather than arg, so the message shows the argument as typed, with any
            // attached value. No value was taken on this path, so i still points at it.
            return "unknown option " + engine::Quoted(argv[i]);
        }
        if (error) return *error;
    }
    // Help wins over the combination rules below, so "--help --shop" is accepted, but a bad
    // argument in the loop is still refused.
    if (options.help) return options;
    if (options.screenshot && options.headless) return "--screenshot needs the window: leave out --headless";
    if (options.screenshot && !options.frames) return "--screenshot needs --frames N";
    // Compared with the default, so "--levels 1" passes without --autoplay while "--levels 2" does
    // not.
    if (options.levels != 1 && !options.autoplay) return "--levels needs --autoplay";
    if (options.noSteering && !options.autoplay) return "--no-steering needs --autoplay";
    if (options.shop && !options.autoplay) return "--shop needs --autoplay";
    if ((options.reactionDelay > 0 || options.aimNoise > 0) && (!options.autoplay || options.noSteering))
        return "--reaction-delay and --aim-noise need --autoplay with steering";
    return options;
}

std::optional<std::filesystem::path> DefaultDataDir() {
    // An empty or relative XDG_DATA_HOME counts as unset and the HOME folder is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "swell";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "swell";
    return std::nullopt;
}

std::filesystem::path DefaultAssetsDir() {
    // SWELL_SOURCE_DIR is a macro, so this folder is fixed when the program is built.
    return std::filesystem::path(SWELL_SOURCE_DIR) / "assets";
}

}  // namespace app
