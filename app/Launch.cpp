/*
 * Turns parsed options into what a run needs: MakeSession settles the folders and the ads choice
 * before it builds the session, AutoplayFor maps the bot's settings, and Refuse reports a failure.
 */
#include "app/Launch.h"

#include <cstdio>
#include <stdexcept>

namespace app {

std::unique_ptr<game::Session> MakeSession(const Options& options, game::RunMode mode) {
    game::SessionOptions session;
    session.assetsDir = options.assetsDir.value_or(DefaultAssetsDir());
    session.dataDir = options.dataDir ? options.dataDir : DefaultDataDir();
    // Must come before the folder is created, since that step dereferences the optional.
    if (!session.dataDir) throw std::runtime_error("no data folder: set HOME or give --data-dir");
    std::error_code error;
    std::filesystem::create_directories(*session.dataDir, error);
    // The error code keeps create_directories from throwing, so its failure ends in this message.
    if (error || !std::filesystem::is_directory(*session.dataDir))
        throw std::runtime_error("cannot use the data folder " + session.dataDir->string());
    session.scene = options.scene;
    session.seed = options.seed;
    session.ads = options.ads.value_or(game::DefaultAds(mode));
    return std::make_unique<game::Session>(std::move(session));
}

game::autoplay::AutoplayOptions AutoplayFor(const Options& options) {
    game::autoplay::AutoplayOptions autoplay;
    autoplay.levels = options.levels;
    autoplay.steer = !options.noSteering;
    autoplay.shop = options.shop;
    autoplay.skill = {options.reactionDelay, options.aimNoise};
    autoplay.seed = options.seed;
    return autoplay;
}

// Line breaks become spaces so that one problem stays one line; the returned 2 lets callers write
// return Refuse(...).
int Refuse(const std::string& problem) {
    std::string line = problem;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "swell: %s\n", line.c_str());
    return 2;
}

}  // namespace app
