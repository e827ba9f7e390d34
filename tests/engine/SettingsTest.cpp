#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace fs = std::filesystem;

namespace {

struct StoredSettings : ::testing::Test {
    fs::path dir;
    fs::path file;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("swell-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::vector<fs::path> SetAside() {
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                found.push_back(e.path());
        return found;
    }
};

TEST_F(StoredSettings, SurviveTheProcessThroughAFreshRuntime) {
    {
        engine::Runtime first(engine::RuntimeOptions{file});
        first.settings().SetInt("CurrentLevelIndex", 3);
        first.settings().SetString("IsAdsEnabled", "ads is disabled");
        first.settings().SetFloat("Volume", 0.5f);
    }
    engine::Runtime second(engine::RuntimeOptions{file});
    EXPECT_EQ(second.settings().GetInt("CurrentLevelIndex", 0), 3);
    EXPECT_EQ(second.settings().GetString("IsAdsEnabled"), "ads is disabled");
    EXPECT_FLOAT_EQ(second.settings().GetFloat("Volume"), 0.5f);
    EXPECT_FALSE(second.settings().HasKey("Missing"));
    EXPECT_EQ(second.settings().GetInt("Missing", 7), 7);
}

TEST_F(StoredSettings, ADamagedFileIsKeptAsideAndTheDefaultsAreUsed) {
    const std::string cases[] = {
        R"({"ints": {"CurrentLevelIndex": 2)",        // truncated
        "\x01\x02garbage\xff",                        // not text at all
        R"({"ints": {"CurrentLevelIndex": "two"}})",  // wrong type
        R"([1, 2, 3])",                               // not an object
    };
    for (const auto& text : cases) {
        for (auto& p : SetAside()) fs::remove(p);
        Write(text);
        engine::CaptureLog log;
        engine::Settings settings(file);
        EXPECT_EQ(settings.GetInt("CurrentLevelIndex", 0), 0) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
        auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u) << text;
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        settings.SetInt("CurrentLevelIndex", 1);
        settings.Save();
        EXPECT_EQ(engine::Settings(file).GetInt("CurrentLevelIndex", 0), 1);
    }
}

TEST_F(StoredSettings, ASaveInterruptedBeforeTheRenameLeavesThePreviousGoodFile) {
    {
        engine::Settings settings(file);
        settings.SetInt("CurrentLevelIndex", 4);
        settings.Save();
    }
    // A process killed mid-save leaves at most a partial temporary file beside the good one.
    fs::path temporary = file;
    temporary += ".tmp";
    std::ofstream(temporary) << R"({"ints": {"CurrentLevel)";
    engine::CaptureLog log;
    engine::Settings reread(file);
    EXPECT_EQ(reread.GetInt("CurrentLevelIndex", 0), 4);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoredSettings, NothingIsWrittenUntilAValueChanges) {
    {
        engine::Runtime runtime(engine::RuntimeOptions{file});
        EXPECT_EQ(runtime.settings().GetInt("CoinAmount", 50), 50);
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoredSettings, EverySaveThatWritesTheFileIsAnnouncedOnce) {
    engine::Settings settings(file);
    int saves = 0;
    settings.onSaved.Join(this, [&] { ++saves; });
    settings.Save();
    EXPECT_EQ(saves, 0);  // nothing changed
    settings.SetInt("CoinAmount", 10);
    settings.SetInt("CoinAmount", 20);
    settings.Save();
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(fs::exists(file));  // the file is complete when the news comes
    settings.SetInt("CoinAmount", 20);
    settings.Save();
    EXPECT_EQ(saves, 1);  // the same value is no change
    fs::remove_all(dir);
    fs::create_directories(dir / "settings.json");  // a folder where the file should be: no save
    settings.SetInt("CoinAmount", 30);
    engine::CaptureLog log;
    settings.Save();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
