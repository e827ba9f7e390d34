#include "game/autoplay/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "core/LevelManager.h"
#include "core/Observer.h"
#include "core/StartOnClick.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Steering.h"
#include "gameplay/finish/WinTrigger.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/inflation/Inflating.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/player/SplineSideMovement.h"

namespace game {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The finger: where it touches down, how far it moves per steering frame, and the screen it stays on.
constexpr glm::vec2 kTouch{540, 600};
constexpr float kDragPixels = 8;
constexpr float kScreenWidth = 1080;
constexpr float kLaneTolerance = 0.07f;
constexpr int kMaxWaitFrames = 600;

// Steps frames with a wall clock of the bot's own, so delayed calls come at the same frame every run.
// Thrown out of a frame when the one watching (a window) wants the play to end.
struct PlayEnded {};

class Stepper {
  public:
    Stepper(engine::Runtime& runtime, const std::function<bool()>& afterFrame)
        : runtime_(runtime), afterFrame_(afterFrame), clock_(std::make_unique<engine::ManualClock>()) {
        base_ = runtime.timers().clock().NowMs();
        clock_->Set(base_);
        runtime.timers().SetClock(*clock_);
    }
    ~Stepper() { runtime_.timers().SetClock(runtime_.clock()); }
    Stepper(const Stepper&) = delete;
    Stepper& operator=(const Stepper&) = delete;

    void Step() {
        ++frames_;
        clock_->Set(base_ + std::llround(static_cast<double>(frames_) * 1000.0 / 60.0));
        runtime_.Step(kFrame);
        if (afterFrame_ && !afterFrame_()) throw PlayEnded{};
    }

  private:
    engine::Runtime& runtime_;
    const std::function<bool()>& afterFrame_;
    std::unique_ptr<engine::ManualClock> clock_;
    std::int64_t base_ = 0;
    long frames_ = 0;
};

class Finger {
  public:
    explicit Finger(engine::Input& input) : input_(input) {}
    void Tap(Stepper& stepper, glm::vec2 at) {
        input_.PointerPressed(at);
        stepper.Step();
        input_.PointerReleased(at);
        stepper.Step();
    }
    // Moves the held finger one drag step towards a side (−1, 0, +1); touches down again at the
    // middle when it would leave the screen.
    void Drag(int direction) {
        if (!down_) {
            position_ = kTouch;
            input_.PointerPressed(position_);
            down_ = true;
            return;
        }
        if (direction == 0) return;
        const float next = position_.x + kDragPixels * static_cast<float>(direction);
        if (next < 0 || next > kScreenWidth) {
            Lift();
            return;
        }
        position_.x = next;
        input_.PointerMoved(position_);
    }
    void Lift() {
        if (!down_) return;
        input_.PointerReleased(position_);
        down_ = false;
    }

  private:
    engine::Input& input_;
    glm::vec2 position_ = kTouch;
    bool down_ = false;
};

bool LevelReady(engine::Runtime& runtime) {
    return runtime.FindObjectOfType<::Inflating>() && runtime.FindObjectOfType<Templates::StartOnClick>() &&
           !runtime.LoadPending();
}

// A "Next" button of the level-end screens, if one is showing and takes presses.
engine::ui::Button* NextButton(engine::Runtime& runtime) {
    for (engine::ui::Button* button : runtime.FindObjectsOfType<engine::ui::Button>())
        if (button->gameObject()->name().find("Next") != std::string::npos && button->CanTakePress() &&
            button->GetComponent<engine::ui::RectTransform>())
            return button;
    return nullptr;
}

LevelResult PlayOne(engine::Runtime& runtime, Stepper& stepper, const AutoplayOptions& options) {
    LevelResult result;
    result.scene = runtime.activeScene()->name();
    Templates::Observer& observer = Templates::Observer::Instance();
    result.displayNumber = Templates::LevelManager::Instance().CurrentDisplayLevelNumber();

    bool started = false, finished = false, won = false, lost = false;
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
            if (runtime.FindObjectOfType<Templates::Observer>() == &observer) {
                observer.OnStartGame.Leave(&token);
                observer.OnWinLevel.Leave(&token);
                observer.OnLoseLevel.Leave(&token);
            }
        }
    } leave{runtime, observer, token};

    Finger finger(runtime.input());
    for (int i = 0; i < 10; ++i) stepper.Step();
    finger.Tap(stepper, kTouch);
    const double start = runtime.time().time();
    while (!won && !lost && runtime.time().time() - start < options.timeLimit) {
        if (started && !finished && options.steer) {
            ::Inflating* creature = runtime.FindObjectOfType<::Inflating>();
            auto* side = creature ? creature->GetComponent<Player::SplineSideMovement>() : nullptr;
            if (side) {
                const float gap = ChooseLane(runtime) - side->WantedOffset().x;
                finger.Drag(gap > kLaneTolerance ? 1 : gap < -kLaneTolerance ? -1 : 0);
            }
        } else {
            finger.Lift();
        }
        stepper.Step();
    }
    finger.Lift();
    result.won = won;
    result.seconds = static_cast<float>(runtime.time().time() - start);
    if (::Inflating* creature = runtime.FindObjectOfType<::Inflating>()) result.size = creature->currentSize;
    return result;
}

// After a win: press the level-end screens' Next when they show one, else go on directly.
void GoToNextLevel(engine::Runtime& runtime, Stepper& stepper) {
    const engine::Scene* scene = runtime.activeScene();
    Finger finger(runtime.input());
    const auto changed = [&] { return runtime.LoadPending() || runtime.activeScene() != scene; };
    for (int i = 0; i < kMaxWaitFrames && !changed(); ++i) {
        // Give the screens time to come in; a button pressed too early may not take the tap yet.
        engine::ui::Button* next = i > 90 ? NextButton(runtime) : nullptr;
        if (next) {
            finger.Tap(stepper, next->GetComponent<engine::ui::RectTransform>()->ScreenRect().centre());
        } else if (i > 240) {
            Templates::Observer::Instance().OnLoadNextScene.Raise();
        } else {
            stepper.Step();
        }
    }
    if (!changed()) Templates::Observer::Instance().OnLoadNextScene.Raise();
    while (runtime.LoadPending()) stepper.Step();
}

}  // namespace

std::string FormatResult(const LevelResult& r) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.1fs size %.2f eaten %d", r.seconds, r.size, r.eaten);
    std::ostringstream line;
    line << "level " << r.displayNumber << ' ' << r.scene << ' ' << (r.won ? "won " : "lost ") << numbers;
    return line.str();
}

std::vector<LevelResult> PlayLevels(engine::Runtime& runtime, const AutoplayOptions& options,
                                    std::ostream& out) {
    Stepper stepper(runtime, options.afterFrame);
    std::vector<LevelResult> results;
    try {
        for (int level = 0; level < options.levels; ++level) {
            for (int i = 0; i < kMaxWaitFrames && !LevelReady(runtime); ++i) stepper.Step();
            if (!LevelReady(runtime)) {
                out << "autoplay: no level to play in scene " << runtime.activeScene()->name() << std::endl;
                break;
            }
            results.push_back(PlayOne(runtime, stepper, options));
            out << FormatResult(results.back()) << std::endl;
            if (!results.back().won) break;
            if (level + 1 < options.levels) GoToNextLevel(runtime, stepper);
        }
    } catch (const PlayEnded&) {
    }
    return results;
}

int RunAutoplay(engine::Runtime& runtime, const AutoplayOptions& options) {
    const auto results = PlayLevels(runtime, options, std::cout);
    bool allWon = static_cast<int>(results.size()) == options.levels;
    for (const LevelResult& r : results) allWon = allWon && r.won;
    return allWon ? 0 : 3;
}

}  // namespace game
