/*
 * Builds a complete level screen in code and lets UI tests move through the levels as the game
 * does. StartGame registers a builder for each level name and loads the level at the stored index.
 * Each run of a builder goes through Build, which empties the screen record and fills it with
 * pointers into the new scene. Tests act on the widgets through that record, so a pointer copied
 * out of it must not be used after the next load. The options and the level queue are kept in the
 * fixture because Build reads them whenever a level loads.
 */
#pragma once
// Level scenes for UI tests, built in code: the game-flow hub, a level manager over a level list
// whose scene names are registered with the runtime, and the level screen's widgets.
#include <memory>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "core/Observer.h"
#include "core/StartOnClick.h"
#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UiBuilder.h"
#include "ui/levelend/FinishPanel.h"
#include "ui/progress/GlobalLevelProgressBar.h"
#include "ui/progress/LevelProgressBar.h"

namespace test_support {

// What the current scene's builder made; refreshed at every load.
struct LevelScreen {
    // Borrowed pointers, null until the first Build; this struct frees none of them.
    Templates::Observer* observer = nullptr;
    Templates::LevelManager* levelManager = nullptr;
    LevelProgressBar* levelBar = nullptr;
    engine::ui::Text* levelLabel = nullptr;
    GlobalLevelProgressBar* globalBar = nullptr;
    engine::ui::Image* globalFill = nullptr;
    Templates::UI::FinishPanel* finishPanel = nullptr;
    std::vector<Templates::UI::FinishStar*> stars;
    engine::GameObject* winBanner = nullptr;
    engine::GameObject* loseBanner = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* restartButton = nullptr;
    // Set by the builder that ran last, so a test can tell from it which level was loaded.
    std::string sceneName;

    // Block i as the player sees it: its number, "boss", "bonus", or "?" when not exactly one shows.
    std::string Block(std::size_t i) const {
        // An index past the last block throws here instead of reading outside the list.
        const GlobalLevelProgressBarBlock& b = globalBar->progressBlocks.at(i);
        const bool text = b.levelText->gameObject()->activeSelf();
        const bool boss = b.bossImage->gameObject()->activeSelf();
        const bool bonus = b.bonusImage->gameObject()->activeSelf();
        // The flags add up as integers: a block showing both its number and the boss picture gives
        // 2, an empty one 0, and both read as "?".
        if (text + boss + bonus != 1) return "?";
        return text ? b.levelText->text : boss ? "boss" : "bonus";
    }
    std::vector<std::string> Blocks() const {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < globalBar->progressBlocks.size(); ++i) shown.push_back(Block(i));
        return shown;
    }
};

struct LevelSceneOptions {
    // Must hold at least one name, since StartGame looks up the stored index with a checked
    // access.
    std::vector<std::string> levels{"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7"};
    bool countBonusLevels = false;
    // How many stars Build puts on the finish panel; 0 leaves the panel without any.
    int stars = 3;
};

class LevelSceneFixture : public EngineFixture {
  public:
    LevelScreen screen;

    // Registers every level of the list and loads the one at the stored level index.
    void StartGame(LevelSceneOptions options = {}) {
        // Stored before the load, because Build reads the star count and the bonus setting from
        // here.
        options_ = options;
        // A new queue on each call: appending to the old one would list every level twice after a
        // second StartGame.
        queue_ = std::make_shared<Templates::LevelsQueue>();
        for (const std::string& name : options_.levels) {
            queue_->levels.push_back({name, true});
            // A second StartGame keeps the builders already registered. They still follow the new
            // options, since they capture only the fixture and the level's name and read the rest
            // when they run.
            if (!runtime.scenes().IndexOf(name))
                runtime.scenes().Add(name,
                                     [this, name](engine::Runtime& rt, engine::Scene&) { Build(rt, name); });
        }
        // With nothing stored the first level is loaded. With seven levels the index may be 0 to
        // 6; outside that range the lookup below throws. A test that needs the first level again
        // deletes the key before it calls StartGame.
        const int index = runtime.settings().GetInt("CurrentLevelIndex", 0);
        runtime.LoadSceneNow(options_.levels.at(static_cast<std::size_t>(index)));
    }

    void Win() { screen.observer->CallOnWinLevel(); }

  private:
    void Build(engine::Runtime& rt, const std::string& name) {
        // Clears what the previous scene left. Without it a reload with three stars would leave
        // six entries in the list, the first three pointing into the old scene.
        screen = {};
        screen.sceneName = name;
        auto* services = rt.CreateGameObject("Services");
        screen.observer = services->AddComponent<Templates::Observer>();
        screen.levelManager = services->AddComponent<Templates::LevelManager>();
        screen.levelManager->levelsQueue = queue_;
        screen.levelManager->countBonusLevels = options_.countBonusLevels;
        rt.CreateGameObject("Start")->AddComponent<Templates::StartOnClick>();

        auto* canvas = MakeCanvas(rt);
        // The level number bar.
        auto* levelBarObject = MakeRect(rt, "LevelBar", canvas, {540, 1800}, {600, 60});
        screen.levelBar = levelBarObject->AddComponent<LevelProgressBar>();
        screen.levelBar->progressBarImage =
            MakeRect(rt, "Fill", levelBarObject, {300, 30}, {600, 60})->AddComponent<engine::ui::Image>();
        screen.levelLabel =
            MakeRect(rt, "Number", levelBarObject, {300, 30}, {100, 60})->AddComponent<engine::ui::Text>();
        screen.levelBar->levelNumber = screen.levelLabel;

        // The row of five blocks.
        auto* globalObject = MakeRect(rt, "GlobalBar", canvas, {540, 1650}, {900, 80});
        // Centred at (450, 40) with the bar's own size of 900 by 80, so it covers the bar exactly.
        auto* fill = MakeRect(rt, "Fill", globalObject, {450, 40}, {900, 80});
        screen.globalFill = fill->AddComponent<engine::ui::Image>();
        screen.globalBar = globalObject->AddComponent<GlobalLevelProgressBar>();
        screen.globalBar->progressBarImage = screen.globalFill;
        for (int i = 0; i < 5; ++i) {
            // Five slots of 180 share the bar's width of 900, with centres at 90, 270, 450, 630
            // and 810.
            auto* block =
                MakeRect(rt, "Block" + std::to_string(i), globalObject, {90.0f + 180 * i, 40}, {80, 80});
            GlobalLevelProgressBarBlock b;
            // The number and the two pictures lie on the same spot, so a block reads properly only
            // while one of them is active; LevelScreen::Block checks that.
            b.levelText = MakeRect(rt, "Text", block, {40, 40}, {80, 80})->AddComponent<engine::ui::Text>();
            b.bossImage = MakeRect(rt, "Boss", block, {40, 40}, {80, 80})->AddComponent<engine::ui::Image>();
            b.bonusImage =
                MakeRect(rt, "Bonus", block, {40, 40}, {80, 80})->AddComponent<engine::ui::Image>();
            screen.globalBar->progressBlocks.push_back(b);
        }

        // The finish panel with its banners, stars and two buttons.
        auto* panel = MakeRect(rt, "FinishPanel", canvas, {540, 960}, {1000, 1200});
        screen.finishPanel = panel->AddComponent<Templates::UI::FinishPanel>();
        screen.winBanner = MakeRect(rt, "Win", panel, {500, 1000}, {800, 200});
        screen.loseBanner = MakeRect(rt, "Lose", panel, {500, 1000}, {800, 200});
        screen.finishPanel->winBanner = screen.winBanner;
        screen.finishPanel->loseBanner = screen.loseBanner;
        // Centres are 100 apart and stars 90 wide, which leaves gaps of 10; five stars run from
        // 300 to 700, centred on the panel.
        for (int i = 0; i < options_.stars; ++i) {
            auto* starObject =
                MakeRect(rt, "Star" + std::to_string(i), panel, {300.0f + 100 * i, 700}, {90, 90});
            auto* star = starObject->AddComponent<Templates::UI::FinishStar>();
            star->animator = starObject->AddComponent<engine::Animator>();
            // FinishPanelTest reads this flag and expects it to agree with whether the filled
            // picture is active.
            star->animator->parameters.push_back({"FinishStarPopup", engine::AnimatorParameterType::Bool});
            star->starToActivate = MakeRect(rt, "Filled", starObject, {45, 45}, {90, 90});
            // Recorded twice, in the same order: here for the tests and below for the panel, so
            // index i means the same star in both.
            screen.stars.push_back(star);
            screen.finishPanel->stars.emplace_back(star);
        }
        // The panel's lower left corner is at (540 - 500, 960 - 600) = (40, 360), so on the canvas
        // this button covers x 590 to 890 and y 485 to 635. Tests tap at fixed canvas points;
        // moving a button or the panel means changing those points too.
        screen.nextButton = MakeButton(rt, "Next", panel, {700, 200}, {300, 150});
        screen.restartButton = MakeButton(rt, "Restart", panel, {300, 200}, {300, 150});
        auto* finish = screen.finishPanel;
        screen.nextButton->onClick.Join(finish, &Templates::UI::FinishPanel::Next);
        screen.restartButton->onClick.Join(finish, &Templates::UI::FinishPanel::Restart);
    }

    LevelSceneOptions options_;
    std::shared_ptr<Templates::LevelsQueue> queue_;
};

}  // namespace test_support
