/*
 * Turns the report of game::CheckAssets into terminal output and an exit status: each problem goes
 * through Refuse to standard error, and the counts are printed only when there was no problem.
 */
#include "app/AssetCheckMode.h"

#include <cstdio>

#include "app/Launch.h"
#include "game/AssetCheck.h"

namespace app {

int RunAssetCheck(const Options& options) {
    const auto folder = options.assetsDir.value_or(DefaultAssetsDir());
    const game::AssetCheckReport report = game::CheckAssets(folder);
    for (const std::string& problem : report.problems) Refuse(problem);
    if (!report.problems.empty()) return 2;
    std::printf("swell: %d scenes, %d prefabs and %d data assets in %s are fine\n", report.scenes,
                report.prefabs, report.dataAssets, folder.string().c_str());
    return 0;
}

}  // namespace app
