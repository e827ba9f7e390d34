// difficulty_table: plays every level of the level list with the bot at several skills, a few runs
// each from a fresh install, and prints the share of runs won and the mean final size per level:
//   build/tools/difficulty/difficulty_table [--runs N] [--jobs N] [--assets DIR] [--check]
// --check exits 1 unless the perfect bot wins every run and the bot without steering loses more runs
// in the later half of the list than in the earlier one.
// Runs are split over worker processes (the game is single-threaded); each run has its own seed.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/LevelsQueue.h"
#include "engine/Clock.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "game/register/Register.h"

namespace {

// One column of the table. With steer off the skill values are left at their defaults and the
// heading shows no numbers for them.
struct Skill {
    const char* name;
    bool steer;
    game::autoplay::BotSkill skill;
};

// From the perfect bot down to one that never steers.
constexpr Skill kSkills[] = {
    {"perfect", true, {0.0f, 0.0f}}, {"quick", true, {0.15f, 0.3f}}, {"casual", true, {0.3f, 0.6f}},
    {"clumsy", true, {0.5f, 1.0f}},  {"no steering", false, {}},
};
// Also the stride by which a run's place in the list of outcomes is computed, so the order of
// kSkills matters. The perfect bot must stay first, because --check takes the first column for it.
constexpr int kSkillCount = static_cast<int>(std::size(kSkills));

// Level and skill are indices into the level list and kSkills; run counts from 0.
struct Run {
    int level, skill, run;
};
// The defaults stand for a run without a result: it counts as lost, with size 0.
struct Outcome {
    bool won = false;
    float size = 0;
};

// Plays one level in a session of its own. The clock is declared before the session, which holds a
// pointer to it, and so is destroyed after it.
Outcome Play(const std::filesystem::path& assets, const std::string& scene, const Skill& skill, int run) {
    engine::ManualClock clock;
    game::SessionOptions options;
    options.assetsDir = assets;
    options.scene = scene;
    // The seed depends on the run number alone, so run 0 uses seed 1 for every level and skill,
    // and the columns are compared on the same seeds.
    options.seed = static_cast<std::uint64_t>(run) + 1;
    options.clock = &clock;
    game::Session session(options);
    session.Start();
    game::autoplay::AutoplayOptions autoplay;
    autoplay.steer = skill.steer;
    autoplay.skill = skill.skill;
    autoplay.seed = options.seed;
    autoplay.answerLevelEnd = false;
    // Takes the text PlayLevels writes, so that it does not mix with the table.
    std::ostringstream quiet;
    const auto results = game::autoplay::PlayLevels(session.runtime(), autoplay, quiet);
    if (results.empty()) return {};
    return {results.front().won, results.front().size};
}

// Accepts only a whole number of at least 1: "4x" fails because parsing stops before the end, and
// "0" fails because the run count is a divisor and the job count is the step of the workers' loop.
bool ParseCount(const char* text, int& value) {
    const std::string_view s(text);
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() && value >= 1;
}

// Exit code 2 stands for bad arguments or a level list that cannot be loaded; 1 is for a failed
// check or a worker that could not be started.
int Usage() {
    std::fputs("usage: difficulty_table [--runs N] [--jobs N] [--assets DIR] [--check]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 4, jobs = 6;
    bool check = false;
    std::filesystem::path assets = std::filesystem::path(SWELL_SOURCE_DIR) / "assets";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") {
            check = true;
            continue;
        }
        // All options but --check take a value, so one at the very end is an error.
        if (i + 1 >= argc) return Usage();
        // The empty branches are intended: ParseCount has already stored the number in the
        // condition, and a bad number falls through to the usage text.
        if (arg == "--runs" && ParseCount(argv[i + 1], runs)) {
        } else if (arg == "--jobs" && ParseCount(argv[i + 1], jobs)) {
        } else if (arg == "--assets") {
            assets = argv[i + 1];
        } else {
            return Usage();
        }
        ++i;
    }

    std::vector<std::string> levels;
    try {
        // The database is needed only for the scene names and is gone before the workers are
        // forked.
        engine::AssetDatabase database(assets, game::RegisterGameTypes());
        for (const auto& level : database.Load<Templates::LevelsQueue>("LevelsQueue")->levels)
            levels.push_back(level.sceneName);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "difficulty_table: %s\n", error.what());
        return 2;
    }

    // The position in this list identifies a run: (level * kSkillCount + skill) * runs + run. With
    // 5 skills and 4 runs, level 1, skill 2, run 3 is (5 + 2) * 4 + 3 = 31. The table below uses
    // the same formula, so the nesting of these loops must not change.
    std::vector<Run> work;
    for (int level = 0; level < static_cast<int>(levels.size()); ++level)
        for (int skill = 0; skill < kSkillCount; ++skill)
            for (int run = 0; run < runs; ++run) work.push_back({level, skill, run});

    // Each worker plays every jobs-th run and reports "index won size" lines through its pipe.
    std::vector<Outcome> outcomes(work.size());
    // Each worker's process id with the read end of its pipe.
    std::vector<std::pair<pid_t, int>> workers;
    for (int job = 0; job < jobs; ++job) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 1;
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid == 0) {
            close(pipeEnds[0]);
            FILE* out = fdopen(pipeEnds[1], "w");
            // With 6 jobs, worker 0 plays runs 0, 6, 12 and so on, which spreads every level over
            // the workers instead of giving one of them all the long ones.
            for (std::size_t i = static_cast<std::size_t>(job); i < work.size();
                 i += static_cast<std::size_t>(jobs)) {
                const Run& r = work[i];
                Outcome o;
                // A run that throws is reported on stderr and still sent as a loss, so the worker
                // goes on with its next run.
                try {
                    o = Play(assets, levels[static_cast<std::size_t>(r.level)], kSkills[r.skill], r.run);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "difficulty_table: %s\n", error.what());
                }
                std::fprintf(out, "%zu %d %.3f\n", i, o.won ? 1 : 0, o.size);
            }
            // Closing the stream flushes it, which _exit would not do. _exit in turn keeps the
            // child from running the exit handlers and flushing the stdio buffers it copied from
            // the parent.
            std::fclose(out);
            _exit(0);
        }
        // The parent must give up its write end, or reading would never reach the end of the pipe
        // after the worker has finished.
        close(pipeEnds[1]);
        workers.push_back({pid, pipeEnds[0]});
    }
    // Workers are read one after another, each to the end of its pipe. A later one may wait on a
    // full pipe until its turn, but no line is lost.
    for (auto [pid, fd] : workers) {
        FILE* in = fdopen(fd, "r");
        std::size_t index = 0;
        int won = 0;
        float size = 0;
        // Results land by index, so the order in which they arrive does not matter. A run that is
        // never reported keeps the default outcome, a loss.
        while (std::fscanf(in, "%zu %d %f", &index, &won, &size) == 3)
            if (index < outcomes.size()) outcomes[index] = {won == 1, size};
        std::fclose(in);
        waitpid(pid, nullptr, 0);
    }

    std::printf(
        "Share of runs won and mean final size, %d runs per skill (reaction delay s / aim noise):\n\n", runs);
    std::printf("%-4s%-14s", "", "level");
    for (const Skill& s : kSkills) std::printf("  %-13s", s.name);
    std::printf("\n%-18s", "");
    for (const Skill& s : kSkills) {
        char note[32] = "";
        if (s.steer) std::snprintf(note, sizeof note, "%.2f/%.1f", s.skill.reactionDelay, s.skill.aimNoise);
        std::printf("  %-13s", note);
    }
    std::printf("\n");
    std::vector<int> lostBySkill(kSkillCount, 0);
    int unsteeredLostEarly = 0, unsteeredLostLate = 0;
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        std::printf("%-4d%-14s", level + 1, levels[static_cast<std::size_t>(level)].c_str());
        for (int skill = 0; skill < kSkillCount; ++skill) {
            int won = 0;
            float size = 0;
            for (int run = 0; run < runs; ++run) {
                const Outcome& o =
                    outcomes[static_cast<std::size_t>((level * kSkillCount + skill) * runs + run)];
                won += o.won ? 1 : 0;
                size += o.size;
            }
            lostBySkill[static_cast<std::size_t>(skill)] += runs - won;
            // Splits the list at its middle; with an odd count the middle level belongs to the
            // earlier half. Of 5 levels, 0, 1 and 2 are early (0, 2 and 4 are below 5), and 3 and
            // 4 are late.
            if (!kSkills[skill].steer)
                (2 * level < static_cast<int>(levels.size()) ? unsteeredLostEarly : unsteeredLostLate) +=
                    runs - won;
            // The share is rounded down: 2 wins in 3 runs print as 66%.
            std::printf("  %3d%% %-8.2f", 100 * won / runs, size / static_cast<float>(runs));
        }
        std::printf("\n");
    }
    std::printf("%-18s", "runs lost");
    for (int skill = 0; skill < kSkillCount; ++skill)
        std::printf("  %-13d", lostBySkill[static_cast<std::size_t>(skill)]);
    std::printf("\n");
    if (!check) return 0;
    bool ok = true;
    if (lostBySkill.front() > 0) {
        std::fprintf(stderr, "difficulty_table: the perfect bot lost %d runs\n", lostBySkill.front());
        ok = false;
    }
    // Equal losses fail as well, including none in either half: the later levels must be strictly
    // harder for a bot that does not steer.
    if (unsteeredLostLate <= unsteeredLostEarly) {
        std::fprintf(stderr,
                     "difficulty_table: without steering the later levels lose %d runs, the earlier %d\n",
                     unsteeredLostLate, unsteeredLostEarly);
        ok = false;
    }
    return ok ? 0 : 1;
}
