// The game started from its real assets, as the executable starts it.
#include <gtest/gtest.h>

#include <fstream>

#include "core/LevelManager.h"
#include "core/LevelsQueue.h"
#include "core/Observer.h"
#include "engine/Log.h"
#include "game/Session.h"
#include "support/SourceTree.h"

using namespace test_support;

namespace {

// Drives a whole session from outside: it starts it, steps it at a fixed frame time, raises the
// observer's events and then looks at the active scene, the log and the settings file. The tests
// about stored progress give the session a scratch data folder, and the relaunch test opens a
// second session on the same one. The tests about scene and level lists run without a data folder.
constexpr float kFrame = 1.0f / 60.0f;
const char* kObserverLine =
    "Set component Templates.Observer in Observer GameObject as Templates.Observer Singleton.";

game::SessionOptions Options(const std::filesystem::path& data) {
    game::SessionOptions options;
    options.assetsDir = AssetsDir();
    options.dataDir = data;
    return options;
}

// The index is zero-based, and at() throws when it lies past the end of the level list.
std::string LevelScene(game::Session& session, int index) {
    return session.assets().Load<Templates::LevelsQueue>("LevelsQueue")->levels.at(index).sceneName;
}

TEST(SessionTest, AFreshStartOpensTheFirstLevelAndARelaunchResumesTheStoredOne) {
    ScratchDir data;
    // The capture must exist before the session, or the singleton line logged while the game comes
    // up would be missed.
    engine::CaptureLog log;
    std::string second;
    {
        game::Session session(Options(data.path()));
        session.Start();
        EXPECT_EQ(session.runtime().activeScene()->name(), session.sceneList().front());
        // Right after Start the first scene of the list is active; these frames give it time to
        // hand over to the first level.
        for (int i = 0; i < 10; ++i) session.Step(kFrame);
        EXPECT_EQ(session.runtime().activeScene()->name(), LevelScene(session, 0));
        EXPECT_EQ(log.Count(kObserverLine), 1);
        // One "next level" step, as the level-end screens raise it.
        Templates::Observer::Instance().OnLoadNextScene.Raise();
        session.Step(kFrame);
        second = LevelScene(session, 1);
        EXPECT_EQ(session.runtime().activeScene()->name(), second);
        // Quitting and leaving the block end the first session completely, so the second one can
        // learn of the progress only from the data folder.
        session.Quit();
    }
    EXPECT_TRUE(std::filesystem::exists(game::Session::SettingsFile(data.path())));
    log.Clear();
    game::Session relaunched(Options(data.path()));
    relaunched.Start();
    for (int i = 0; i < 10; ++i) relaunched.Step(kFrame);
    EXPECT_EQ(relaunched.runtime().activeScene()->name(), second);
    // The stored zero-based index 1 is shown to the player as level 2.
    EXPECT_EQ(Templates::LevelManager::Instance().CurrentDisplayLevelNumber(), 2);
}

// Whoever reads the log may trust it: when "Saved" appears, the index is in the file.
TEST(SessionTest, TheSavedLineComesAfterTheWrite) {
    // Reads the settings file from inside the log call itself. Reading it after the session would
    // only show that the index was written at some point, not that it was there when the line
    // appeared. Each matching line replaces what was seen, so the last save counts.
    struct FileAtTheLine : engine::LogSink {
        std::filesystem::path file;
        std::string seen;
        void Write(const engine::LogLine& line) override {
            if (line.text.find("Saved current level index") == std::string::npos) return;
            std::ifstream in(file);
            seen = std::string(std::istreambuf_iterator<char>(in), {});
        }
    };
    ScratchDir data;
    FileAtTheLine sink;
    sink.file = game::Session::SettingsFile(data.path());
    engine::Log::AddSink(&sink);
    {
        game::Session session(Options(data.path()));
        session.Start();
        for (int i = 0; i < 10; ++i) session.Step(kFrame);
        // No step follows, so the save has to be logged during the raise or while the session is
        // torn down; the sink stays registered until both are over.
        Templates::Observer::Instance().OnLoadNextScene.Raise();
    }
    engine::Log::RemoveSink(&sink);
    EXPECT_NE(sink.seen.find("\"CurrentLevelIndex\": 1"), std::string::npos) << sink.seen;
}

// Every scene of the list loads from its file without an error line.
TEST(SessionTest, EverySceneOfTheListLoads) {
    game::SessionOptions options = Options({});
    // An empty path would still count as a data folder being set; reset() is what leaves the
    // option without one.
    options.dataDir.reset();
    game::Session session(options);
    for (const auto& name : session.sceneList()) {
        // A new capture for each scene ties an error line to the scene that caused it.
        engine::CaptureLog log;
        session.runtime().LoadSceneNow(name);
        for (const auto& line : log.lines)
            EXPECT_NE(line.level, engine::LogLevel::Error) << name << ": " << line.text;
        // A scene that loads quietly but holds no objects would pass the log check, so its roots
        // are checked too.
        EXPECT_FALSE(session.runtime().activeScene()->roots().empty()) << name;
    }
}

// Every level of the level list is a scene of the scene list.
TEST(SessionTest, TheLevelListNamesScenesOfTheSceneList) {
    game::SessionOptions options = Options({});
    options.dataDir.reset();
    game::Session session(options);
    auto queue = session.assets().Load<Templates::LevelsQueue>("LevelsQueue");
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(queue->levels.empty());
    for (const auto& level : queue->levels)
        EXPECT_TRUE(session.runtime().scenes().IndexOf(level.sceneName).has_value()) << level.sceneName;
}

TEST(SessionTest, AnUnknownSceneOrABadSceneListIsRefused) {
    game::SessionOptions options = Options({});
    options.dataDir.reset();
    options.scene = "NoSuchScene";
    // The constructor accepts the unknown name and Start throws, whereas a missing scene list
    // further down already makes the constructor throw.
    game::Session session(options);
    EXPECT_THROW(session.Start(), engine::LoadError);

    ScratchDir assets;
    std::filesystem::create_directories(assets.path() / "scenes");
    options = game::SessionOptions{};
    options.assetsDir = assets.path();
    EXPECT_THROW(game::Session{options}, engine::LoadError);  // no SceneList.json
}

}  // namespace
