/*
 * Plays levels one after another with a simulated finger and turns each into a result line.
 * PlayLevels waits until a level is ready, lets PlayOne steer it to a win, a loss or the time
 * limit, then has the level-end screens of a won level answered and counts the coins they bring.
 * Frames are stepped through one shared Stepper, so the caller's hooks see them all and a
 * PlayEnded thrown at any depth stops the play. RunAutoplay turns the results into an exit code.
 */
#include "game/autoplay/Autoplay.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "core/LevelManager.h"
#include "core/Observer.h"
#include "core/StartOnClick.h"
#include "game/autoplay/LevelEnd.h"
#include "game/autoplay/ShopVisit.h"
#include "game/autoplay/Steering.h"
#include "game/autoplay/Stepper.h"
#include "gameplay/finish/WinTrigger.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/inflation/Inflating.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/player/SplineSideMovement.h"
#include "items/wallet/CurrencyType.h"
#include "items/wallet/PlayerWallet.h"

namespace game::autoplay {

namespace {

constexpr float kLaneTolerance = 0.07f;
constexpr int kMaxWaitFrames = 600;

// While a load is pending, the objects found may still belong to the scene being left, so they do
// not count as a level yet.
bool LevelReady(engine::Runtime& runtime) {
    return runtime.FindObjectOfType<::Inflating>() && runtime.FindObjectOfType<Templates::StartOnClick>() &&
           !runtime.LoadPending();
}

// Plays one level from the start tap on. The callbacks joined below only set flags and counters,
// which the loop reads between frames. Running out of time leaves won false, so it is reported as
// a loss.
LevelResult PlayOne(engine::Runtime& runtime, Stepper& stepper, const AutoplayOptions& options,
                    std::uint64_t seed) {
    LevelResult result;
    result.scene = runtime.activeScene()->name();
    Templates::Observer& observer = Templates::Observer::Instance();
    result.displayNumber = Templates::LevelManager::Instance().CurrentDisplayLevelNumber();

    bool started = false, finished = false, won = false, lost = false;
    // Only the address matters: it is the key under which the callbacks are joined and later left.
    const int token = 0;
    observer.OnStartGame.Join(&token, [&] { started = true; });
    observer.OnWinLevel.Join(&token, [&] { won = true; });
    observer.OnLoseLevel.Join(&token, [&] { lost = true; });
    Level::WinTrigger::OnFinish.Join(&token, [&] { finished = true; });
    Food::OnAbsorb.Join(&token, [&] { ++result.eaten; });
    Obstacles::Wall::OnHit.Join(&token, [&] { ++result.wallHits; });
    // The lists outlive this call, also when the play ends in the middle of the level.
    struct LeaveLists {
        engine::Runtime& runtime;
        Templates::Observer& observer;
        const int& token;
        ~LeaveLists() {
            Level::WinTrigger::OnFinish.Leave(&token);
            Food::OnAbsorb.Leave(&token);
            Obstacles::Wall::OnHit.Leave(&token);
            // The observer can be gone or replaced by now, so it is touched only if the runtime
            // still finds this same one.
            if (runtime.FindObjectOfType<Templates::Observer>() == &observer) {
                observer.OnStartGame.Leave(&token);
                observer.OnWinLevel.Leave(&token);
                observer.OnLoseLevel.Leave(&token);
            }
        }
    } leave{runtime, observer, token};

    Finger finger(runtime.input());
    Aim aim(options.skill, seed);
    for (int i = 0; i < 10; ++i) stepper.Step();
    finger.Tap(stepper, kTouch);
    const double start = runtime.time().time();
    while (!won && !lost && runtime.time().time() - start < options.timeLimit) {
        if (started && !finished && options.steer) {
            ::Inflating* creature = runtime.FindObjectOfType<::Inflating>();
            auto* side = creature ? creature->GetComponent<Player::SplineSideMovement>() : nullptr;
            if (side) {
                // With the tolerance of 0.07, a gap of 0.2 gives direction 1, -0.2 gives -1, and
                // 0.05 holds the finger still instead of twitching around the lane.
                const float gap = aim.Next(ChooseLane(runtime), kFrame) - side->WantedOffset().x;
                finger.Drag(gap > kLaneTolerance ? 1 : gap < -kLaneTolerance ? -1 : 0);
            }
        } else {
            finger.Lift();
        }
        stepper.Step();
    }
    // The loop can end in the middle of a drag, and the press must not carry over into the
    // level-end screens.
    finger.Lift();
    result.won = won;
    result.seconds = static_cast<float>(runtime.time().time() - start);
    if (::Inflating* creature = runtime.FindObjectOfType<::Inflating>()) result.size = creature->currentSize;
    return result;
}

int Coins() {
    return Templates::PlayerWallet::Instance().GetCurrencyCurrentValue(
        Templates::CurrencyName(Templates::CurrencyType::Coin));
}

}  // namespace

std::string FormatResult(const LevelResult& r) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.1fs size %.2f eaten %d", r.seconds, r.size, r.eaten);
    std::ostringstream line;
    line << "level " << r.displayNumber << ' ' << r.scene << ' ' << (r.won ? "won " : "lost ") << numbers;
    if (r.won) line << " coins +" << r.coins << " (balance " << r.balance << ')';
    return line.str();
}

std::vector<LevelResult> PlayLevels(engine::Runtime& runtime, const AutoplayOptions& options,
                                    std::ostream& out) {
    Stepper stepper(runtime, options.beforeFrame, options.afterFrame);
    ShopVisit shop(runtime, stepper, out);
    std::vector<LevelResult> results;
    try {
        for (int level = 0; level < options.levels; ++level) {
            // Gives up after 600 frames, ten seconds at 60 frames a second.
            for (int i = 0; i < kMaxWaitFrames && !LevelReady(runtime); ++i) stepper.Step();
            if (!LevelReady(runtime)) {
                out << "autoplay: no level to play in scene " << runtime.activeScene()->name() << std::endl;
                break;
            }
            if (options.shop) {
                if (level == 0) shop.PrintWorn();
                shop.BeforeLevel();
            }
            // A seed of 100 gives the levels 100, 101, 102, so each has its own aim errors. The
            // result is stored only once PlayOne returns, so a level cut short inside it leaves no
            // entry.
            results.push_back(
                PlayOne(runtime, stepper, options, options.seed + static_cast<std::uint64_t>(level)));
            LevelResult& result = results.back();
            if (result.won && options.answerLevelEnd) {
                // Read before the screens are answered, so the difference is what they brought: 40
                // before and 65 after give 25 coins.
                const int before = Coins();
                result.ledOn = AnswerLevelEnd(runtime, stepper, options.levelEndTimeLimit);
                result.balance = Coins();
                result.coins = result.balance - before;
            }
            out << FormatResult(result) << std::endl;
            if (!result.ledOn) {
                out << "autoplay: the level-end screens of " << result.scene << " did not lead on"
                    << std::endl;
                break;
            }
            if (!result.won) break;
            while (runtime.LoadPending()) stepper.Step();
        }
    } catch (const PlayEnded&) {
    }
    return results;
}

int RunAutoplay(engine::Runtime& runtime, const AutoplayOptions& options) {
    const auto results = PlayLevels(runtime, options, std::cout);
    // A play that stopped early has fewer results than levels asked for, which fails even if each
    // of those was won.
    bool allWon = static_cast<int>(results.size()) == options.levels;
    for (const LevelResult& r : results) allWon = allWon && r.won && r.ledOn;
    return allWon ? 0 : 3;
}

}  // namespace game::autoplay
