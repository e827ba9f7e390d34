#pragma once
// The runtime owns the loaded scenes and runs the frame in its fixed order:
// input → fixed steps (FixedUpdate, physics, triggers, routines after the physics step) → Update →
// routines → tweens → LateUpdate → render → routines at the end of frame → deferred destroys →
// a requested scene load → the main-thread queue of wall-clock callbacks.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/EnabledList.h"
#include "engine/Errors.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/RunningList.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/TimerQueue.h"

namespace engine {

class PhysicsWorld;
class Tweens;

struct RuntimeOptions {
    std::optional<std::filesystem::path> settingsFile;  // none: settings live in memory only
    const Clock* clock = nullptr;                       // none: the steady clock
    std::uint64_t seed = 0x5eed;
};

class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime game code reaches through static accessors; the most recently made one.
    static Runtime& Current();
    static Runtime* CurrentOrNull() { return current_; }

    Time& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Settings& settings() { return *settings_; }
    TimerQueue& timers() { return timers_; }
    const Clock& clock() const { return *clock_; }
    SceneRegistry& scenes() { return scenes_; }
    PhysicsWorld& physics() { return *physics_; }
    Tweens& tweens() { return *tweens_; }
    RoutineScheduler& routines() { return routines_; }

    // One frame whose real duration is realDelta seconds.
    void Step(float realDelta);
    void Run(int frames, float realDelta = 1.0f / 60.0f);
    // Saves the stored settings; the app calls it when it closes.
    void Quit();

    // Scenes. A load takes effect after the current frame; Step runs it.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    bool LoadPending() const { return pendingLoad_.has_value(); }
    Scene* activeScene() const { return active_.get(); }
    // Scenes built so far: tells a new scene from the old one, whose address it may reuse.
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    // Loads at once, outside any frame: the start of the app, tests.
    void LoadSceneNow(const std::string& name);
    void LoadSceneNow(int buildIndex);

    GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    // Behaviours of type T on active objects of the loaded scenes, in scene order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const Scene* scene : LoadedScenes())
            for (auto& root : scene->roots()) root->CollectInChildren(found, false);
        return found;
    }
    // The first of them, found without gathering the rest.
    template <class T>
    T* FindObjectOfType() const {
        for (const Scene* scene : {active_.get(), persistent_.get()})
            if (scene)
                for (auto& root : scene->roots())
                    if (T* found = root->FirstInChildren<T>()) return found;
        return nullptr;
    }
    std::vector<const Scene*> LoadedScenes() const;

    // The enabled behaviours of type T on active objects, for the types that keep such a list
    // (cameras, canvases, models, particle effects): reached each frame without a scene walk.
    template <class T>
    EnabledList<T>& EnabledListOf() {
        const std::size_t id = EnabledListId<T>();
        if (id >= enabledLists_.size()) enabledLists_.resize(id + 1);
        auto& list = enabledLists_[id];
        if (!list) list = std::make_unique<EnabledList<T>>();
        return static_cast<EnabledList<T>&>(*list);
    }
    template <class T>
    const std::vector<T*>& Enabled() const {
        static const std::vector<T*> kEmpty;
        const std::size_t id = EnabledListId<T>();
        if (id >= enabledLists_.size() || !enabledLists_[id]) return kEmpty;
        return static_cast<const EnabledList<T>&>(*enabledLists_[id]).items();
    }

    // Raised right after input is sampled, before any hook of the frame: the UI takes its presses
    // here, so behaviours already see input().pressTakenByUi() in their FixedUpdate and Update.
    Event<> onInputSampled;
    // Called between LateUpdate and the end-of-frame routines; the renderer hangs here.
    std::function<void()> onRender;
    // Takes the content errors raised in hooks and scene builds (a refused file, a missing service).
    // Without it each distinct one is logged once per scene.
    std::function<void(const ContentError&)> onContentError;

    // Marks the answers found by walking up from the objects of this tree (a collider's body) as
    // out of date: components came or went on its root, or the root changed parent. Destroying a
    // tree needs no mark, since no surviving object's answers change; nor do components attached
    // while building, which go onto new objects nobody has asked about yet.
    void StructureChanged(GameObject& root);

    // While true, new objects and components get no hooks; Activate runs them afterwards.
    bool building() const { return building_ > 0; }
    void BeginBuilding() { ++building_; }
    void EndBuilding() { --building_; }
    // Runs creation and enabling hooks through an object tree that became active.
    void Activate(GameObject* root);

  private:
    friend class GameObject;
    friend bool ReportContentError(const ContentError& error);
    friend class Behaviour;
    friend class Transform;

    void OnComponentAttached(Component& component);
    void Deactivate(GameObject* root);
    void AwakeAndEnable(Behaviour& behaviour);
    void CallEnable(Behaviour& behaviour);
    void CallDisable(Behaviour& behaviour);
    void FlushStarts();
    // Puts a behaviour into the hook lists or takes it out as it starts or stops running.
    void Relist(Behaviour& behaviour);
    void SetRunning(Behaviour& behaviour, bool running);
    void RunDestroys();
    // Runs the hooks and empties every handle into the tree; the tree is freed unless its owner
    // (an unloading scene) frees it whole.
    void DestroyNow(GameObject* object, bool free = true);
    void UnloadScene(Scene& scene);
    void DestroyComponentNow(Component* component);
    void RunSceneLoad();
    void BuildScene(int buildIndex);
    void UnloadActiveScene();

    // Makes this runtime the current one for a scope and puts the outer one back on every way out.
    class CurrentScope {
      public:
        explicit CurrentScope(Runtime* runtime) : outer_(current_) { current_ = runtime; }
        ~CurrentScope() { current_ = outer_; }
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

      private:
        Runtime* outer_;
    };

    static inline Runtime* current_ = nullptr;
    Runtime* previous_ = nullptr;

    SteadyClock steadyClock_;
    const Clock* clock_;
    Time time_;
    Input input_;
    Random random_;
    std::unique_ptr<Settings> settings_;
    TimerQueue timers_;
    SceneRegistry scenes_;
    RoutineScheduler routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Tweens> tweens_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;  // objects kept alive across loads
    std::optional<int> pendingLoad_;
    std::uint64_t awoken_ = 0;  // behaviours awoken so far: the next one's creation order
    RunningList fixedUpdates_, updates_, lateUpdates_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<Ref<GameObject>> destroyingObjects_;
    std::vector<Ref<Component>> destroyingComponents_;
    std::vector<GameObject*> destroyTree_;
    std::vector<std::unique_ptr<EnabledListBase>> enabledLists_;  // by EnabledListId
    std::set<std::string> contentErrorsLogged_;                   // in this scene, when no one takes them
    int building_ = 0;
    std::uint32_t structureChanges_ = 0;
    std::uint64_t sceneLoads_ = 0;
};

}  // namespace engine
