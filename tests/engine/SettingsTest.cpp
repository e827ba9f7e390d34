/*
 * Tests the stored settings against real files: values survive a restart, damaged files are set
 * aside with one log line, and a failed save does not lose progress. A test gets its own folder,
 * prepares or breaks settings.json in it and opens engine::Settings, or a whole engine::Runtime,
 * on that path. It then compares the values, the captured log and the files left in the folder.
 * Damage is reported while the constructor reads the file, so a CaptureLog that is to see it must
 * be created before the Settings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace {

struct StoredSettings : ::testing::Test {
    std::filesystem::path dir;
    std::filesystem::path file;
    void SetUp() override {
        // The name of the test is part of the path, which keeps the folders of different tests
        // apart.
        dir = std::filesystem::temp_directory_path() /
              ("swell-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, so its leftovers are removed first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "settings.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Binary mode keeps the bytes as given, since the tests compare kept files with the text
    // written here. The temporary stream closes at the end of the statement, so the file is
    // complete on return.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Finds the kept files by the mark in their name. Directory order is unspecified, so callers
    // expect a single entry or sort what they read.
    std::vector<std::filesystem::path> SetAside() {
        std::vector<std::filesystem::path> found;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                found.push_back(e.path());
        return found;
    }
};

TEST_F(StoredSettings, SurviveTheProcessThroughAFreshRuntime) {
    {
        // There is no call to Save: the end of this block destroys the runtime, and that is what
        // has to write the file.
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
        // Files kept by the case before would upset the count of one below.
        for (auto& p : SetAside()) std::filesystem::remove(p);
        Write(text);
        engine::CaptureLog log;
        engine::Settings settings(file);
        EXPECT_EQ(settings.GetInt("CurrentLevelIndex", 0), 0) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
        auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u) << text;
        std::ifstream in(aside[0], std::ios::binary);
        // The kept file must match byte for byte, including the case that is not text.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        // After the damage the path must be usable again: a change is saved and a fresh instance
        // reads it back.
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
    std::filesystem::path temporary = file;
    // The += appends to the file name itself and gives settings.json.tmp, where /= would have
    // added a folder level.
    temporary += ".tmp";
    std::ofstream(temporary) << R"({"ints": {"CurrentLevel)";
    engine::CaptureLog log;
    engine::Settings reread(file);
    EXPECT_EQ(reread.GetInt("CurrentLevelIndex", 0), 4);
    // The leftover temporary file is neither read in place of the good one nor reported.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoredSettings, NothingIsWrittenUntilAValueChanges) {
    {
        engine::Runtime runtime(engine::RuntimeOptions{file});
        // The default is returned but not stored. If reading it counted as a change, the runtime
        // would write the file when it is destroyed.
        EXPECT_EQ(runtime.settings().GetInt("CoinAmount", 50), 50);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StoredSettings, EverySaveThatWritesTheFileIsAnnouncedOnce) {
    engine::Settings settings(file);
    int saves = 0;
    settings.onSaved.Join(this, [&] { ++saves; });
    settings.Save();
    EXPECT_EQ(saves, 0);  // nothing changed
    // Two changes before one Save lead to a single write and a single announcement.
    settings.SetInt("CoinAmount", 10);
    settings.SetInt("CoinAmount", 20);
    settings.Save();
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(std::filesystem::exists(file));  // the file is complete when the news comes
    settings.SetInt("CoinAmount", 20);
    settings.Save();
    EXPECT_EQ(saves, 1);  // the same value is no change
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "settings.json");  // a folder where the file should be: no save
    settings.SetInt("CoinAmount", 30);
    engine::CaptureLog log;
    settings.Save();
    // The failed save shows up as one log line and not as an announcement, so the count stays at
    // 1.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails rather than throws.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A value the file could not hold is refused when it is written, and the stored one stays, so one
// bad write never makes every later save fail.
TEST_F(StoredSettings, ValuesThatCannotBeStoredAreRefusedWhenWritten) {
    // write attempts one value that must be refused, and line is the complete log text expected
    // for it.
    struct Case {
        const char* name;
        std::function<void(engine::Settings&)> write;
        std::string line;
    };
    // A lone \xe9 opens a multi-byte UTF-8 sequence that never continues, and \xff does not occur
    // in UTF-8 at all. The log shows the bad byte of the key escaped, as a backslash followed by
    // xff.
    const Case cases[] = {
        {"text not UTF-8", [](engine::Settings& s) { s.SetString("Name", "caf\xe9"); },
         "Stored setting 'Name' is not changed: its text is not valid UTF-8"},
        {"key not UTF-8", [](engine::Settings& s) { s.SetInt("Bad\xff", 1); },
         "Stored setting 'Bad\\xff' is not changed: its key is not valid UTF-8"},
        {"infinite float",
         [](engine::Settings& s) { s.SetFloat("Volume", std::numeric_limits<float>::infinity()); },
         "Stored setting 'Volume' is not changed: a float must be finite"},
        {"not a number", [](engine::Settings& s) { s.SetFloat("Volume", std::nanf("")); },
         "Stored setting 'Volume' is not changed: a float must be finite"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        engine::Settings settings(file);
        // Valid values go in first, so that the checks below can tell a refused write from one
        // that cleared or replaced the stored value.
        settings.SetString("Name", "Fish");
        settings.SetFloat("Volume", 0.5f);
        engine::CaptureLog log;
        c.write(settings);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line}) << c.name;
        EXPECT_EQ(settings.GetString("Name"), "Fish") << c.name;
        EXPECT_EQ(settings.GetFloat("Volume"), 0.5f) << c.name;
        settings.SetInt("CurrentLevelIndex", 2);
        // This save would fail if the refused value had reached the memory that gets written out.
        EXPECT_TRUE(settings.Save()) << c.name;
        engine::Settings reread(file);
        EXPECT_EQ(reread.GetInt("CurrentLevelIndex"), 2) << c.name;
        EXPECT_EQ(reread.GetString("Name"), "Fish") << c.name;
    }
}

// One unreadable value costs only itself: the rest is read, and the file as it was is kept aside.
TEST_F(StoredSettings, AnUnreadableValueIsLeftOutAndTheRestIsKept) {
    // entry is the inside of the root object, without its braces, and what is the part of the log
    // line that names the problem.
    struct Case {
        const char* entry;
        std::string what;
    };
    // 4294967298 is 2^32 + 2 and would pass for a plausible 2 if it were cut to 32 bits;
    // -2147483649 is one below the smallest int. 1e39 lies above the largest float, about 3.4e38.
    // In the last case Keep has already been read as an int, so the float of the same name is the
    // one left out.
    const Case cases[] = {
        {R"("ints": {"Keep": 7, "CurrentLevelIndex": 4294967298})",
         "'ints/CurrentLevelIndex' is not a whole number in the int range (4294967298)"},
        {R"("ints": {"Keep": 7, "CurrentLevelIndex": -2147483649})",
         "'ints/CurrentLevelIndex' is not a whole number in the int range (-2147483649)"},
        {R"("ints": {"Keep": 7, "CurrentLevelIndex": 1.5})",
         "'ints/CurrentLevelIndex' is not a whole number in the int range (1.5)"},
        {R"("ints": {"Keep": 7, "CurrentLevelIndex": "two"})",
         "'ints/CurrentLevelIndex' is not a whole number in the int range (\"two\")"},
        {R"("ints": {"Keep": 7}, "floats": {"Volume": 1e39})",
         "'floats/Volume' is not a number in the float range (1e+39)"},
        {R"("ints": {"Keep": 7}, "strings": {"Name": 3})", "'strings/Name' is not a string (3)"},
        {R"("ints": {"Keep": 7}, "bools": {"On": true})", "section 'bools' is not ints, floats or strings"},
        {R"("ints": {"Keep": 7}, "strings": [1])", "section 'strings' is not an object"},
        {R"("ints": {"Keep": 7}, "floats": {"Keep": 2})", "'floats/Keep' is stored under another type too"},
    };
    for (const Case& c : cases) {
        for (auto& p : SetAside()) std::filesystem::remove(p);
        const std::string text = std::string("{") + c.entry + "}";
        Write(text);
        engine::CaptureLog log;
        engine::Settings settings(file);
        EXPECT_EQ(settings.GetInt("Keep"), 7) << c.entry;
        // Cases that do not store this key pass here anyway; for the ints cases it shows that the
        // bad number was not replaced by a default entry.
        EXPECT_FALSE(settings.HasKey("CurrentLevelIndex")) << c.entry;
        const auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u) << c.entry;
        EXPECT_EQ(Read(aside[0]), text) << "the copy is the file as it was";
        EXPECT_EQ(log.Texts(),
                  std::vector<std::string>{"Stored settings " + file.string() + ": " + c.what +
                                           "; it is left out, the file is kept as " + aside[0].string()})
            << c.entry;
        // Here the kept file is a copy and the original stays at its path, because the values that
        // could be read are still in use.
        EXPECT_EQ(Read(file), text) << "not rewritten until something changes";
    }
}

// Whatever sits at the settings path, the start neither hangs nor reads without end.
TEST_F(StoredSettings, APathThatIsNoSettingsFileIsSetAsideWithoutWaiting) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string why;
    };
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so neither may be read like a file. The large file is valid JSON with kMaxFileBytes letters
    // plus the text around them, so its size alone rules it out. The 100000 brackets stay well
    // under the size limit and must be stopped by the depth limit of 128 instead.
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "not a regular file"},
        {"too large",
         [](const std::filesystem::path& p) {
             std::ofstream(p) << R"({"strings": {"A": ")" << std::string(engine::Settings::kMaxFileBytes, 'a')
                              << "\"}}";
         },
         "larger than 4194304 bytes"},
        {"nested without end",
         [](const std::filesystem::path& p) { std::ofstream(p) << std::string(100000, '['); },
         "nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        for (auto& p : SetAside()) std::filesystem::remove_all(p);
        // The case before saved a regular file here, and mkfifo or creating the link would fail on
        // an existing path.
        std::filesystem::remove_all(file);
        c.make(file);
        engine::CaptureLog log;
        engine::Settings settings(file);
        // The entries are found by name without being opened, so this also works for the FIFO and
        // the endless link.
        const auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Stored settings " + file.string() +
                                                        " are damaged (" + c.why + "); kept aside as " +
                                                        aside[0].string() + ", starting from defaults"})
            << c.name;
        // Setting aside must free the path: a folder still sitting there would make this save
        // fail.
        settings.SetInt("CurrentLevelIndex", 1);
        EXPECT_TRUE(settings.Save()) << c.name;
        EXPECT_EQ(engine::Settings(file).GetInt("CurrentLevelIndex"), 1) << c.name;
    }
}

TEST_F(StoredSettings, TwoFilesSetAsideInOneSecondAreBothKept) {
    // Each round damages the file and lets a short-lived Settings set it aside. Both rounds
    // normally fall within one second, so the second name must not replace the first file.
    for (const char* text : {"first damage", "second damage"}) {
        Write(text);
        engine::Settings settings(file);
    }
    std::vector<std::string> kept;
    for (const auto& p : SetAside()) kept.push_back(Read(p));
    // The directory may list the two in either order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

// A save that fails says so once, keeps the progress in memory and is tried again after the next
// change; the first save that works says so too.
TEST_F(StoredSettings, FailedSavesLogOnceAndKeepTheProgress) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // With something inside it, the folder can be neither opened as a file nor deleted by a plain
    // remove, so the save stays blocked.
    std::filesystem::create_directories(temporary / "in the way");  // the temporary file cannot be made
    engine::CaptureLog log;
    engine::Settings settings(file);
    settings.SetInt("CurrentLevelIndex", 1);
    EXPECT_FALSE(settings.Save());
    // Nothing has changed since the failure, so these calls go on returning false and add no line
    // to the log.
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(settings.Save());
    // A new change allows a new attempt. It fails as well, yet the log still holds the one line
    // from the first failure.
    settings.SetInt("CurrentLevelIndex", 2);
    EXPECT_FALSE(settings.Save());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    // rfind with position 0 tests whether the text starts with this prefix. What follows the colon
    // is not compared.
    EXPECT_EQ(log.lines[0].text.rfind("Could not write stored settings to " + temporary.string() + ": ", 0),
              0u);
    EXPECT_EQ(settings.GetInt("CurrentLevelIndex"), 2) << "kept in memory";

    std::filesystem::remove_all(temporary);
    // No value has changed since the last failure, so a plain Save would not try again; retry asks
    // for the attempt anyway.
    EXPECT_TRUE(settings.Save(/*retry=*/true));
    EXPECT_EQ(log.Texts().back(), "Stored settings saved to " + file.string() + " again.");
    EXPECT_EQ(engine::Settings(file).GetInt("CurrentLevelIndex"), 2);
}

// Runs check in a process that cannot write dir (root writes anywhere, so it becomes nobody).
int InAFolderItCannotChange(const std::filesystem::path& dir, const std::function<bool()>& check) {
    // Giving up root cannot be undone within a process, so it happens in a child and the test
    // keeps its own rights. The exit status is all that comes back: 0 when check held, 1 when it
    // did not, 3 when the change of user failed. The function returns -1 if the child did not exit
    // normally.
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        // _exit skips the exit handlers and stream flushing inherited from the test process. A
        // failed EXPECT in the child would not reach the parent's results, which is why check
        // returns a bool.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    (void)dir;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a folder that cannot be written, a damaged file is neither claimed to be kept aside nor
// overwritten, and no save is tried frame after frame.
TEST_F(StoredSettings, ADamagedFileInAReadOnlyFolderStaysAsItIs) {
    Write("damaged");
    // Readable for others too, because the child may run as a different user than the one who
    // wrote the file.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // Execute permission lets the child reach the file by name. Without write permission it can
    // neither rename the file nor create one beside it.
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                 std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                 std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const int status = InAFolderItCannotChange(dir, [&] {
        engine::CaptureLog log;
        engine::Settings settings(file);
        settings.SetInt("CurrentLevelIndex", 1);
        bool saved = false;
        // Once a save succeeds, saved stays true and the remaining calls are skipped, so one
        // success among the 100 frames is enough to fail the check.
        for (int frame = 0; frame < 100; ++frame) saved = saved || settings.Save();
        // One line must cover both the damaged file and the 100 refused saves. The parser's own
        // message after the colon is left open, and only the text around it is compared.
        return !saved && log.lines.size() == 1 &&
               log.lines[0].text.starts_with("Stored settings " + file.string() +
                                             " are damaged (not valid JSON: ") &&
               log.lines[0].text.find("cannot be kept aside") != std::string::npos &&
               log.lines[0].text.ends_with("starting from defaults, and nothing is saved this run");
    });
    // Write permission must come back before TearDown, which could not empty the folder without
    // it.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read(file), "damaged");
    EXPECT_TRUE(SetAside().empty());
}

}  // namespace
