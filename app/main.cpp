// swell: the game, in a window or headless (swell --help).
#include <unistd.h>

#include <cstdio>

#include "app/AssetCheckMode.h"
#include "app/Headless.h"
#include "app/Launch.h"
#include "app/Options.h"
#include "engine/Log.h"

// The windowed mode comes from app/Window.h: int app::RunWindowed(const app::Options&).
#if __has_include("app/Window.h")
#include "app/Window.h"
#define SWELL_HAS_WINDOW 1
#endif

int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(argc, argv);
    if (auto* problem = std::get_if<std::string>(&parsed))
        return app::Refuse(*problem + " (see swell --help)");
    // Refers into parsed, which lives until main returns.
    const app::Options& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    // Runs before the console sink is added, so this mode prints no log lines through it.
    if (options.checkAssets) return app::RunAssetCheck(options);
    engine::ConsoleLog console(stdout, isatty(fileno(stdout)) == 1);
    // From here on each mode sets status instead of returning, so that the sink is removed below.
    engine::Log::AddSink(&console);
    int status = 0;
    if (options.headless) {
        status = app::RunHeadless(options);
    } else {
#ifdef SWELL_HAS_WINDOW
        status = app::RunWindowed(options);
#else
        status = app::Refuse("this build has no window: run with --headless");
#endif
    }
    // The log holds a pointer to the local console, so it must be taken out before main ends and
    // console is destroyed.
    engine::Log::RemoveSink(&console);
    return status;
}
