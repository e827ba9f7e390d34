// The swell executable: exit status, the one-line refusals, the log on standard output, signals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/SourceTree.h"

using namespace test_support;

namespace {

// Finds swell in the folder of the running test program, through Linux's link to the current
// executable, so the working directory does not matter.
std::filesystem::path SwellBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "swell";
}

// What a finished run left behind. A status of -1 means it could not be started; exit codes and
// signal statuses are 0 or more.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads until the pipe reports its end, which comes when the last process holding the write side
// has closed it, or until a read fails. Pieces are appended by length, as read adds no terminating
// zero.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// Starts swell with the arguments; stdout and stderr come back through pipes.
pid_t Spawn(const std::vector<std::string>& args, int& outFd, int& errFd) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        // From here the child's standard output and error go into the pipes, and both survive
        // execv.
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        // The program's own path goes first, as argv[0]. The list is complete before pointers into
        // it are taken, because growing it could move the strings.
        std::vector<std::string> all{SwellBinary().string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit ends the child at once, so the forked copy of the test
        // program neither runs on into other tests nor flushes output it inherited. 127 is the
        // shell's usual status for a command that was not found.
        _exit(127);
    }
    // The parent must give up its write ends: while it held them, ReadAll would wait forever for
    // the end of the pipe.
    close(out[1]);
    close(err[1]);
    outFd = out[0];
    errFd = err[0];
    return pid;
}

// Runs swell to its end and collects both streams and the status. There is no time limit here, so
// the arguments must lead to a run that stops by itself.
Outcome RunSwell(const std::vector<std::string>& args) {
    Outcome run;
    int outFd = -1, errFd = -1;
    pid_t pid = Spawn(args, outFd, errFd);
    if (pid < 0) return run;
    // Stderr stays small, so reading stdout to its end first cannot block the child.
    run.out = ReadAll(outFd);
    run.err = ReadAll(errFd);
    close(outFd);
    close(errFd);
    int status = 0;
    waitpid(pid, &status, 0);
    // A run ended by a signal gets 128 plus its number, as in a shell: SIGTERM, 15, gives 143. A
    // crash therefore cannot pass for exit status 0 or 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Counts line ends, so a last line without one is not counted.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class ExecutableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, so a build without swell shows skipped tests
        // instead of failures.
        if (!std::filesystem::exists(SwellBinary())) GTEST_SKIP() << "build the swell target first";
    }
    // A new folder for each test, passed as --data-dir so that runs don't share saved data with
    // other tests. Several runs inside one test do share it.
    ScratchDir data_;
};

TEST_F(ExecutableTest, RunsFramesHeadlessAndExitsZero) {
    Outcome run = RunSwell({"--headless", "--frames", "10", "--data-dir", data_.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(
        run.out.find(
            "Set component Templates.Observer in Observer GameObject as Templates.Observer Singleton.\n"),
        std::string::npos)
        << run.out;
    // Escape and an opening bracket begin a terminal colour code. Standard output is a pipe here,
    // so none may appear.
    EXPECT_EQ(run.out.find("\x1b["), std::string::npos) << "no colours when the output is not a terminal";
}

TEST_F(ExecutableTest, HelpPrintsTheUsage) {
    Outcome run = RunSwell({"--help"});
    EXPECT_EQ(run.status, 0);
    // rfind limited to position 0 asks whether the text starts with these words.
    EXPECT_EQ(run.out.rfind("Usage: swell", 0), 0u);
    for (const char* flag :
         {"--headless", "--frames", "--data-dir", "--scene", "--seed", "--autoplay", "--levels",
          "--screenshot", "--ads", "--assets", "--no-steering", "--shop", "--reaction-delay", "--aim-noise"})
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

struct BadArguments {
    std::vector<std::string> args;
    std::string line;
};

// Comparing the whole of standard error proves that one line is printed and nothing else. An
// option that needs a value does not take another option for it: --data-dir before --frames and
// --seed before -h count as missing. A negative number is taken as a value, so --aim-noise -1 is
// refused for its range instead.
TEST_F(ExecutableTest, BadArgumentsExitTwoWithOneLine) {
    const BadArguments cases[] = {
        {{"--bogus"}, "swell: unknown option '--bogus' (see swell --help)"},
        {{"--headless", "--frames"}, "swell: option '--frames' needs a value (see swell --help)"},
        {{"--headless", "--data-dir", "--frames", "1"},
         "swell: option '--data-dir' needs a value (see swell --help)"},
        {{"--scene", "--headless"}, "swell: option '--scene' needs a value (see swell --help)"},
        {{"--headless", "--seed", "-h"}, "swell: option '--seed' needs a value (see swell --help)"},
        {{"--headless", "--frames", "ten"},
         "swell: --frames needs a whole number of 0 or more (see swell --help)"},
        {{"--headless", "--frames=-1"},
         "swell: --frames needs a whole number of 0 or more (see swell --help)"},
        {{"--headless", "--seed", "x"}, "swell: --seed needs a whole number of 0 or more (see swell --help)"},
        {{"--headless", "--ads", "real"}, "swell: --ads takes dummy or simulated (see swell --help)"},
        {{"--headless", "--autoplay", "--levels", "0"},
         "swell: --levels needs a whole number of 1 or more (see swell --help)"},
        {{"--headless", "--levels", "2"}, "swell: --levels needs --autoplay (see swell --help)"},
        {{"--headless", "--shop"}, "swell: --shop needs --autoplay (see swell --help)"},
        {{"--headless", "--screenshot", "a.png", "--frames", "1"},
         "swell: --screenshot needs the window: leave out --headless (see swell --help)"},
        {{"--headless=yes"}, "swell: option '--headless' takes no value (see swell --help)"},
        {{"--headless", "--autoplay", "--aim-noise", "-1"},
         "swell: --aim-noise needs a number from 0 to 10 (see swell --help)"},
        {{"--headless", "--autoplay", "--reaction-delay", "soon"},
         "swell: --reaction-delay needs a number from 0 to 5 (see swell --help)"},
        {{"--headless", "--reaction-delay", "0.2"},
         "swell: --reaction-delay and --aim-noise need --autoplay with steering (see swell --help)"},
        {{"--headless", "--autoplay", "--no-steering", "--aim-noise", "1"},
         "swell: --reaction-delay and --aim-noise need --autoplay with steering (see swell --help)"},
    };
    for (const auto& c : cases) {
        Outcome run = RunSwell(c.args);
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_EQ(run.err, c.line + "\n");
    }
}

TEST_F(ExecutableTest, AnUnknownSceneExitsTwo) {
    Outcome run =
        RunSwell({"--headless", "--frames", "1", "--data-dir", data_.path().string(), "--scene", "Nope"});
    EXPECT_EQ(run.status, 2);
    // The message names the scene list, where the name was looked up, not the command line.
    EXPECT_EQ(run.err, "swell: " + (AssetsDir() / "scenes" / "SceneList.json").string() +
                           ": /scenes: no scene 'Nope' in the scene list\n");
}

// A copy of the real assets with one file broken: the start-up scene, or the level it opens later.
TEST_F(ExecutableTest, ABadFileExitsTwoWithItsLine) {
    ScratchDir assets;
    std::filesystem::copy(AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    const auto startup = assets.path() / "scenes" / "Startup.json";
    // Opening the file empties it first, and the temporary stream closes at the end of the
    // statement, so swell finds the complete new text.
    std::ofstream(startup) << R"({"objects": [{"name": "Preloader", "components": [{"Preloadr": {}}]}]})";
    Outcome run = RunSwell({"--headless", "--frames", "5", "--data-dir", data_.path().string(), "--assets",
                            assets.path().string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "swell: " + startup.string() +
                           ": /objects/0/components/0/Preloadr: unknown component type 'Preloadr'\n");
    EXPECT_EQ(Lines(run.err), 1);

    // Puts the good start-up scene back, so the level below is the one broken file in the folder.
    std::filesystem::copy_file(AssetsDir() / "scenes" / "Startup.json", startup,
                               std::filesystem::copy_options::overwrite_existing);
    std::ifstream listFile(assets.path() / "data" / "LevelsQueue.json");
    std::stringstream text;
    text << listFile.rdbuf();
    const std::string list = text.str();
    // The searched text is 14 characters long, so this is the first letter of the name, and the
    // name runs to the next quote. The search depends on the file having exactly one space after
    // the colon.
    const auto nameAt = list.find("\"sceneName\": \"") + 14;
    const std::string first = list.substr(nameAt, list.find('"', nameAt) - nameAt);
    const auto level = assets.path() / "scenes" / (first + ".json");
    std::ofstream(level) << "{ \"objects\": [ }";
    run = RunSwell({"--headless", "--frames", "5", "--data-dir", data_.path().string(), "--assets",
                    assets.path().string()});
    EXPECT_EQ(run.status, 2);
    // Just the beginning is compared, as the parser's own wording follows.
    EXPECT_EQ(run.err.rfind("swell: " + level.string() + ": /: not valid JSON: parse error at line 1", 0), 0u)
        << run.err;
    EXPECT_EQ(Lines(run.err), 1);
    // The bot meets the same file: a bad file, not a lost level.
    run = RunSwell({"--headless", "--autoplay", "--data-dir", data_.path().string(), "--assets",
                    assets.path().string()});
    // This run has no frame limit: the bad file itself has to end it.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("swell: " + level.string() + ": /: not valid JSON", 0), 0u) << run.err;
}

// A start-up scene that leaves a required reference empty, itself or through a prefab instance.
TEST_F(ExecutableTest, AnEmptyRequiredReferenceExitsTwoNamingTheFileAndPointer) {
    ScratchDir assets;
    std::filesystem::copy(AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    const auto startup = assets.path() / "scenes" / "Startup.json";
    struct Case {
        const char* scene;
        const char* line;  // after "swell: <file>"
    };
    // In the first case the scene holds the component, so the pointer goes down to the empty
    // field. In the second the field lies inside the prefab, so the pointer stops at the instance
    // and the message names the component, field and prefab.
    const Case cases[] = {
        {R"({"objects": [{"name": "Preloader", "components": [{"Preloader": {}}]}]})",
         ": /objects/0/components/0/Preloader/levelManager: required reference is not set"},
        {R"({"objects": [{"prefab": "gameplay/FinishSkinRun"}]})",
         ": /objects/0: required reference SkinRunOnFinish/skinChanger on the root of prefab "
         "'gameplay/FinishSkinRun' is not set"},
    };
    for (const auto& c : cases) {
        // Both cases replace the same file completely, so one copy of the assets serves them all.
        std::ofstream(startup) << c.scene;
        Outcome run = RunSwell({"--headless", "--frames", "5", "--data-dir", data_.path().string(),
                                "--assets", assets.path().string()});
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_EQ(run.err, "swell: " + startup.string() + c.line + "\n");
    }
}

// A shop entry must name the item it offers, and an item must have a name: the level that shows the
// shop is refused when it loads, with the file and the place in it.
TEST_F(ExecutableTest, AShopEntryWithoutItsItemExitsTwo) {
    // The field line begins with the JSON pointer; the path is put before it when comparing. A
    // reference written as null and one left out must give the same message.
    struct Broken {
        std::string file, text, line;
    } cases[] = {
        {"shop/ColorRed.json", R"({"ShopItemData": {"InventoryData": null, "currencyType": "Video"}})",
         "/ShopItemData/InventoryData: required reference is not set"},
        {"shop/ColorRed.json", R"({"ShopItemData": {"currencyType": "Video", "PriceAmount": 1}})",
         "/ShopItemData/InventoryData: required reference is not set"},
        {"items/ColorRed.json", R"({"InventoryItemData": {"Name": "", "Icon": "icons/items/colorRed"}})",
         "/InventoryItemData/Name: an item needs a name"},
    };
    for (const Broken& c : cases) {
        // A new copy for each case, because the cases break different files: a shop entry left
        // broken by an earlier one would be reported in place of the item.
        ScratchDir assets;
        std::filesystem::copy(AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
        const auto file = assets.path() / "data" / c.file;
        std::ofstream(file) << c.text;
        Outcome run = RunSwell({"--headless", "--frames", "5", "--data-dir", data_.path().string(),
                                "--assets", assets.path().string()});
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_EQ(run.err, "swell: " + file.string() + ": " + c.line + "\n");
    }
}

TEST_F(ExecutableTest, CheckAssetsExitsZeroForTheGameAndTwoForABrokenCopy) {
    Outcome run = RunSwell({"--check-assets"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Good assets give a single line on standard output and nothing on standard error.
    EXPECT_EQ(Lines(run.out), 1) << run.out;

    ScratchDir assets;
    std::filesystem::copy(AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    // Two kinds of fault: this text is not valid JSON, while the prefab's is valid but an array
    // instead of an object. Two lines show that the check goes on after its first problem.
    std::ofstream(assets.path() / "data" / "Broken.json") << "{";
    std::ofstream(assets.path() / "prefabs" / "Broken.json") << "[]";
    run = RunSwell({"--check-assets", "--assets", assets.path().string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Lines(run.err), 2) << run.err;
}

// Without --frames the game runs until a signal ends it; it then saves and exits 0.
TEST_F(ExecutableTest, ATerminationSignalEndsTheRunCleanly) {
    int outFd = -1, errFd = -1;
    // Spawn is used directly, since RunSwell returns after the process has ended and this one must
    // be signalled while it runs.
    pid_t pid = Spawn({"--headless", "--data-dir", data_.path().string()}, outFd, errFd);
    ASSERT_GT(pid, 0);
    // Wait until the level is up (its first log line), then ask the game to stop.
    std::string seen;
    char buffer[1024];
    // One read may bring part of a line, so the pieces are collected and the search covers all of
    // them.
    while (seen.find("Singleton.") == std::string::npos) {
        pollfd wait{outFd, POLLIN, 0};
        // Waits up to 20 seconds for each piece of output, so a silent program fails the test
        // instead of hanging it.
        ASSERT_GT(poll(&wait, 1, 20000), 0) << "no output from swell";
        ssize_t n = read(outFd, buffer, sizeof buffer);
        // 0 would mean that swell closed its output, so it ended before it was asked to.
        ASSERT_GT(n, 0);
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    kill(pid, SIGTERM);
    // The rest of the output is not needed, but reading it to the end keeps the child from
    // blocking on a full pipe while it shuts down.
    ReadAll(outFd);
    std::string err = ReadAll(errFd);
    close(outFd);
    close(errFd);
    int status = 0;
    waitpid(pid, &status, 0);
    // Without a handler SIGTERM would kill the process and there would be no exit code to read, so
    // this is checked before WEXITSTATUS is used.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of stopping";
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
}

}  // namespace
