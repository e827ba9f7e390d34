// swell --check-assets: every problem of an assets folder, one line each.
#include <gtest/gtest.h>

#include <fstream>

#include "game/AssetCheck.h"
#include "support/SourceTree.h"

using namespace test_support;

namespace {

TEST(AssetCheck, TheGamesAssetsHaveNoProblem) {
    const game::AssetCheckReport report = game::CheckAssets(AssetsDir());
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    // The counts guard against a check that reports no problem because it found no files: at least
    // two of each kind must have been read.
    EXPECT_GT(report.scenes, 1);
    EXPECT_GT(report.prefabs, 1);
    EXPECT_GT(report.dataAssets, 1);
}

// Problems in files no scene uses are found too, and each is listed once.
TEST(AssetCheck, ListsEveryProblemWithItsFileAndPointer) {
    ScratchDir assets;
    std::filesystem::copy(AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    // Returns the full path of the file it wrote, since each expected line begins with it. The
    // temporary stream closes at the end of its statement, so the text is on disk before the check
    // runs.
    const auto write = [&](const std::string& relative, const std::string& text) {
        std::ofstream(assets.path() / relative) << text;
        return (assets.path() / relative).string();
    };
    // A LevelManager without an Observer beside it. The fault belongs to the scene as a whole, so
    // the pointer is just the root.
    const std::string level =
        write("scenes/Level2.json",
              R"({"objects": [{"components": [{"LevelManager": {"levelsQueue": "LevelsQueue"}}]}]})");
    const std::string prefab = write("prefabs/Unused.json", R"({"components": [{"Nope": {}}]})");
    const std::string list =
        write("data/Other.json", R"({"LevelsQueue": {"levels": [{"sceneName": "Level9"}]}})");
    const std::string pool = write("data/pools/Bad.json", R"({"Pool": {}})");
    const game::AssetCheckReport report = game::CheckAssets(assets.path());
    // The whole vector is compared, so an extra, repeated or reordered line fails as well: the
    // scene comes first, then the prefab, then the data files.
    EXPECT_EQ(report.problems,
              (std::vector<std::string>{
                  level + ": /: В сцене не найдено синглтона Templates.Observer",
                  prefab + ": /components/0/Nope: unknown component type 'Nope'",
                  list + ": /LevelsQueue/levels/0/sceneName: no scene 'Level9' in the scene list",
                  pool + ": /Pool/templateObject: a pool needs a template object",
              }));
}

}  // namespace
