#pragma once
// Level scenes built in code around one shared level list, plus a start-up scene with a Preloader.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/LevelManager.h"
#include "core/LevelsQueue.h"
#include "core/Observer.h"
#include "core/Preloader.h"
#include "core/StartOnClick.h"

namespace test_support {

// What every level scene and the start-up scene are made from; a fresh runtime can reuse it.
struct LevelSetup {
    std::shared_ptr<Templates::LevelsQueue> queue = std::make_shared<Templates::LevelsQueue>();
    Templates::ScenesLoadType loadType = Templates::ScenesLoadType::Linear;
    bool countBonusLevels = false;
    // More objects for every level scene.
    std::function<void(engine::Runtime&)> extra;

    void SetLevels(const std::vector<Templates::PlayableLevel>& levels) { queue->levels = levels; }

    Templates::LevelManager* AddManager(engine::Runtime& rt, engine::GameObject* parent = nullptr) const {
        auto* manager = rt.CreateGameObject("LevelManager", parent)->AddComponent<Templates::LevelManager>();
        manager->levelsQueue = queue;
        manager->scenesLoadType = loadType;
        manager->countBonusLevels = countBonusLevels;
        return manager;
    }
    // The start-up scene first, then one scene per distinct level name, in list order.
    void Register(engine::Runtime& runtime) const {
        runtime.scenes().Add("Startup", [this](engine::Runtime& rt, engine::Scene&) {
            // The Preloader uses only the manager's list and stored values: it may sit on an inactive object.
            auto* holder = rt.CreateGameObject("Prefabs");
            holder->SetActive(false);
            rt.CreateGameObject("Preloader")->AddComponent<Templates::Preloader>()->levelManager =
                AddManager(rt, holder);
        });
        for (const auto& level : queue->levels) {
            if (runtime.scenes().IndexOf(level.sceneName)) continue;
            runtime.scenes().Add(level.sceneName, [this](engine::Runtime& rt, engine::Scene&) {
                rt.CreateGameObject("Observer")->AddComponent<Templates::Observer>();
                AddManager(rt);
                rt.CreateGameObject("StartOnClick")->AddComponent<Templates::StartOnClick>();
                if (extra) extra(rt);
            });
        }
    }
};

class LevelFlowFixture : public CoreFixture {
  protected:
    LevelSetup setup_;

    void Levels(const std::vector<Templates::PlayableLevel>& levels,
                Templates::ScenesLoadType type = Templates::ScenesLoadType::Linear) {
        setup_.SetLevels(levels);
        setup_.loadType = type;
        setup_.Register(runtime);
    }
    Templates::LevelManager& Manager() { return Templates::LevelManager::Instance(); }
    Templates::Observer& Hub() { return Templates::Observer::Instance(); }
    std::string Scene() const { return runtime.activeScene() ? runtime.activeScene()->name() : ""; }

    // The app starts: the start-up scene loads the stored level on its first frame.
    void StartApp() {
        runtime.LoadSceneNow("Startup");
        Frames(1);
    }
    // The finish panel asks for the next level; the scene switches at the end of the frame.
    void Next() {
        Hub().OnLoadNextScene.Raise();
        Frames(1);
    }
    // (scene, displayed number) after each of n next-level steps.
    std::vector<std::pair<std::string, int>> Play(int n) {
        std::vector<std::pair<std::string, int>> seen;
        for (int i = 0; i < n; ++i) {
            Next();
            seen.emplace_back(Scene(), Manager().CurrentDisplayLevelNumber());
        }
        return seen;
    }
    std::vector<std::string> SavedIndexLines() const {
        std::vector<std::string> found;
        for (const auto& text : log.Texts())
            if (text.find("Saved current level index") != std::string::npos) found.push_back(text);
        return found;
    }
};

}  // namespace test_support
