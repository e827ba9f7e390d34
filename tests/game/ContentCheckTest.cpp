// Content that cannot work is refused when it loads, with its file and JSON pointer, and a run that
// meets broken content ends with that one line instead of logging on.
#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/serialize/LoadError.h"
#include "game/Session.h"
#include "support/SourceTree.h"

using namespace test_support;

namespace {

// One broken setup: the files to write over the copied assets, and the exact error line they must
// lead to.
struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // below assets/
    std::string expected;                                    // with {root} for the assets folder
};

// Gives the test a private copy of the real assets, so a case has to write just the files it
// breaks and can still refer to shipped ones such as pools/RedCube.
class ContentCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(AssetsDir(), assets_.path(), std::filesystem::copy_options::recursive);
        // A session opens scenes by their name in this list, so Case has to be entered here before
        // a case can be run.
        Write("scenes/SceneList.json", R"({"scenes": ["Startup", "Level1", "Case"]})");
    }
    void Write(const std::string& relative, const std::string& text) {
        // ofstream does not create folders, so the parent must exist before the file is opened.
        std::filesystem::create_directories((assets_.path() / relative).parent_path());
        std::ofstream(assets_.path() / relative) << text;
    }
    // The line the session ends with when it opens the scene Case and runs a few frames.
    std::string RunCase(const Case& c) {
        // The cases share one assets folder and their files stay there. That works because every
        // case writes its own scenes/Case.json, which replaces the one before.
        for (const auto& [file, text] : c.files) Write(file, text);
        game::SessionOptions options;
        options.assetsDir = assets_.path();
        options.scene = "Case";
        try {
            // The session lives inside the try block, so it is destroyed before the handler
            // returns the message. Errors may come from the constructor, from Start or from a
            // frame; a different kind of exception escapes and fails the test.
            game::Session session(options);
            session.Start();
            for (int i = 0; i < 5; ++i) session.Step(1.0f / 60.0f);
        } catch (const engine::LoadError& error) {
            return error.what();
        }
        // Empty means the content was accepted. No case expects that, so the comparison then
        // fails.
        return "";
    }
    std::string Expected(std::string text) const {
        const std::string marker = "{root}";
        // Searches from the start again after each replacement, until no marker is left. The
        // folder's path must not contain the marker itself, or the loop would not end.
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker))
            text.replace(at, marker.size(), assets_.path().string());
        return text;
    }
    ScratchDir assets_;
};

// The argument is a complete JSON object, braces included, and becomes the value of ObjectPooler.
// The component is then at /objects/0/components/0, which the expected pointers rely on.
std::string PoolerScene(const std::string& fields) {
    return R"({"objects": [{"name": "Pooler", "components": [{"ObjectPooler": )" + fields + "}]}]}";
}

// The pointer names the entry at fault: with RedCube listed at 0 and 2, the second use is refused
// at pools/2 and the message points back to pools/0. Faults inside a pool or group file are
// reported against that file, not against the scene that uses it.
TEST_F(ContentCheckTest, BrokenContentEndsTheRunWithItsFileAndPointer) {
    const Case cases[] = {
        {"an empty level list",
         {{"data/EmptyList.json", R"({"LevelsQueue": {"levels": []}})"},
          {"scenes/Case.json",
           R"({"objects": [{"components": [{"LevelManager": {"levelsQueue": "EmptyList"}}]}]})"}},
         "{root}/data/EmptyList.json: /LevelsQueue/levels: the level list is empty"},
        {"a pool without a template",
         {{"data/pools/Empty.json", R"({"Pool": {"nameAsTag": false, "poolTag": "Empty"}})"},
          {"scenes/Case.json", PoolerScene(R"({"pools": ["pools/Empty"]})")}},
         "{root}/data/pools/Empty.json: /Pool/templateObject: a pool needs a template object"},
        {"a pool tag used twice",
         {{"scenes/Case.json", PoolerScene(R"({"pools": ["pools/RedCube", "pools/1", "pools/RedCube"]})")}},
         "{root}/scenes/Case.json: /objects/0/components/0/ObjectPooler/pools/2: pool tag 'RedCube' is "
         "already "
         "used by pools/0"},
        {"a group tag used twice",
         {{"scenes/Case.json", PoolerScene(R"({"poolGroups": ["pools/cubes", "pools/cubes"]})")}},
         "{root}/scenes/Case.json: /objects/0/components/0/ObjectPooler/poolGroups/1: group tag 'cubes' is "
         "already used by poolGroups/0"},
        {"a group member without a pool",
         {{"data/pools/Hollow.json", R"({"PoolGroup": {"groupTag": "h", "poolsInGroup": [{"weight": 1}]}})"},
          {"scenes/Case.json", PoolerScene(R"({"poolGroups": ["pools/Hollow"]})")}},
         "{root}/data/pools/Hollow.json: /PoolGroup/poolsInGroup/0/pool: a group member needs a pool"},
        {"a negative weight",
         {{"data/pools/Minus.json",
           R"({"PoolGroup": {"groupTag": "m", "poolsInGroup": [{"weight": -1, "pool": "pools/1"}]}})"},
          {"scenes/Case.json", PoolerScene(R"({"poolGroups": ["pools/Minus"]})")}},
         "{root}/data/pools/Minus.json: /PoolGroup/poolsInGroup/0/weight: a weight is 0 or more"},
        {"an unknown button action",
         {{"scenes/Case.json",
           R"({"objects": [{"components": [{"Button": {"onClick": [{"action": "FinishPanel.Nxt"}]}}]}]})"}},
         "{root}/scenes/Case.json: /objects/0/components/0/Button/onClick/0/action: unknown button "
         "action "
         "'FinishPanel.Nxt'"},
        {"a service missing from the scene",
         {{"scenes/Case.json",
           R"({"objects": [{"components": [{"LevelManager": {"levelsQueue": "LevelsQueue"}}]}]})"}},
         "{root}/scenes/Case.json: /: В сцене не найдено синглтона Templates.Observer"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the lines checked below come from this run alone.
        engine::CaptureLog log;
        EXPECT_EQ(RunCase(c), Expected(c.expected)) << c.name;
        for (const auto& line : log.lines)
            EXPECT_NE(line.level, engine::LogLevel::Error)
                << c.name << ": the line is printed once, by the app";
    }
}

}  // namespace
