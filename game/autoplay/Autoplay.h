#pragma once
// The autoplay bot: plays the stored levels through the real input path (pointer presses and moves
// in pixels), steering towards people and away from walls, answers the level-end screens as a player
// would (LevelEnd.h) and reports each level in one line:
//   level <displayed number> <scene name> won|lost <seconds>s size <creature size> eaten <count>
// and, for a won level, " coins +<earned> (balance <coins after>)". It stops after a lost level.
// With the shop option it also shops before each level, with lines of its own (ShopVisit.h).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/autoplay/Skill.h"

namespace game::autoplay {

struct AutoplayOptions {
    int levels = 1;
    // A bot that never drags only taps to start.
    bool steer = true;
    // Visit the shop before each level (game/autoplay/ShopVisit.h).
    bool shop = false;
    // How well a steering bot steers, and the seed of its mistakes.
    BotSkill skill;
    std::uint64_t seed = 0x5eed;
    // After a win: answer the level-end screens and go on (false: stop there, as a measurement does).
    bool answerLevelEnd = true;
    // Game seconds after the start tap before a level counts as lost.
    float timeLimit = 120;
    // Game seconds the level-end screens may take to lead on to the next level.
    float levelEndTimeLimit = 90;
    // Called right before every frame the bot steps, so a watcher can tell what the frame did.
    std::function<void()> beforeFrame;
    // Called after every frame the bot steps (a window draws here); returning false ends the play.
    std::function<bool()> afterFrame;
};

struct LevelResult {
    int displayNumber = 0;
    std::string scene;
    bool won = false;
    float seconds = 0;
    float size = 0;
    int eaten = 0;
    int wallHits = 0;   // not printed: how well the steering went
    int coins = 0;      // earned on the level-end screens of a won level
    int balance = 0;    // the coin balance after them
    bool ledOn = true;  // the level-end screens led on to the next level
};

std::string FormatResult(const LevelResult& result);

// Plays from the scene that is loaded (or being loaded) now; writes each result line to `out`.
// Ends early, with the levels finished so far, when afterFrame says so.
std::vector<LevelResult> PlayLevels(engine::Runtime& runtime, const AutoplayOptions& options,
                                    std::ostream& out);

// The executable's --autoplay: results on standard output; 0 when every level was won and led on,
// 3 otherwise.
int RunAutoplay(engine::Runtime& runtime, const AutoplayOptions& options);

}  // namespace game::autoplay
