/*
 * Step drives one frame: clocks, input, starts, fixed steps, updates, late updates, rendering, and
 * last the destroys and the scene load that were asked for meanwhile. Objects come to life through
 * Activate, AwakeAndEnable and CallEnable and leave through Deactivate and DestroyNow, while
 * Relist decides which per-frame lists a behaviour is in. Hooks may change the structures being
 * walked, so the lifecycle code walks by index and watches its objects through Refs.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/Errors.h"
#include "engine/Excerpt.h"
#include "engine/Guard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : clock_(options.clock ? options.clock : &steadyClock_),
      random_(options.seed),
      settings_(options.settingsFile ? std::make_unique<Settings>(*options.settingsFile)
                                     : std::make_unique<Settings>()),
      timers_(*clock_),
      routines_(*this),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      tweens_(std::make_unique<Tweens>(*this)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Remembered so that the destructor can make the earlier runtime current again.
    previous_ = current_;
    current_ = this;
}

Runtime::~Runtime() {
    Quit();
    // Scenes go first, with their disable and destroy hooks, while the services their objects may
    // refer to still exist; static lists are left by their subscribers as at any scene change.
    {
        CurrentScope scope(this);
        UnloadActiveScene();
        UnloadScene(*persistent_);
        persistent_.reset();
    }
    if (current_ == this) current_ = previous_;
}

// False means that no runtime is current and the error was not reported. Without a handler, each
// message is logged once until the next scene is built, which clears the set.
bool ReportContentError(const ContentError& error) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return false;
    if (runtime->onContentError)
        runtime->onContentError(error);
    else if (runtime->contentErrorsLogged_.insert(error.what()).second)
        Log::Error(error.what());
    return true;
}

Runtime& Runtime::Current() {
    if (!current_) throw GameError("No runtime is running");
    return *current_;
}

void Runtime::Quit() {
    settings_->Save(/*retry=*/true);
}

std::vector<const Scene*> Runtime::LoadedScenes() const {
    std::vector<const Scene*> scenes;
    if (active_) scenes.push_back(active_.get());
    if (persistent_ && !persistent_->roots().empty()) scenes.push_back(persistent_.get());
    return scenes;
}

// ---- frame ----

void Runtime::Relist(Behaviour& b) {
    // A behaviour gets per-frame calls only while all of this holds, so call this after changing
    // any part of it.
    SetRunning(b, b.started_ && b.enabled_ && b.gameObject()->activeInHierarchy() && b.IsAlive());
}

void Runtime::SetRunning(Behaviour& b, bool running) {
    // Keeps RunningList from seeing a second insert or removal, which would upset its count of
    // holes.
    if (running == b.running_) return;
    b.running_ = running;
    for (auto [hook, list] : {std::pair{kFixedUpdateHook, &fixedUpdates_}, std::pair{kUpdateHook, &updates_},
                              std::pair{kLateUpdateHook, &lateUpdates_}}) {
        if (!(b.hooks_ & hook)) continue;
        if (running) {
            list->Insert(b);
        } else {
            list->Remove(b);
        }
    }
}

void Runtime::FlushStarts() {
    // By index, since a Start may bring further behaviours to life; they are appended and started
    // in this same loop.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i].Get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a behaviour queued twice starts once and a Start that throws is
        // not repeated.
        b->started_ = true;
        Relist(*b);
        Guarded([&] { b->Start(); });
    }
    // One not running now comes back through CallEnable when it is enabled again.
    std::erase_if(pendingStart_,
                  [](const Ref<Behaviour>& r) { return !r || r->started_ || !r->isActiveAndEnabled(); });
}

void Runtime::Step(float realDelta) {
    CurrentScope scope(this);
    if (realDelta < 0) realDelta = 0;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = realDelta;
    time_.unscaledTime_ += realDelta;
    // Only game time is capped and scaled: a real delta of 0.5 with a maximum of 0.1 and a scale
    // of 2 gives 0.2, while unscaled time gains the full 0.5.
    time_.deltaTime_ = std::min(realDelta, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;

    input_.Sample();
    Guarded([&] { onInputSampled.Raise(); });
    FlushStarts();

    // Fixed steps catch game time up with the fixed step length.
    const double epsilon = 1e-7;
    // With a step of 0.02 and game time at 0.05, two steps run from zero and the remaining 0.01
    // carries over to the next frame. The epsilon admits a step that rounding leaves just short; a
    // step length of zero would never end the loop, so it runs none.
    while (time_.fixedDeltaTime_ > 0 && time_.fixedTime_ + time_.fixedDeltaTime_ <= time_.time_ + epsilon) {
        time_.fixedTime_ += time_.fixedDeltaTime_;
        time_.inFixedStep_ = true;
        fixedUpdates_.ForEach([](Behaviour& b) { b.FixedUpdate(); });
        Guarded([&] { physics_->Step(time_.fixedDeltaTime_); });
        routines_.ResumeAfterFixedStep();
        time_.inFixedStep_ = false;
    }

    // Again, for behaviours enabled during the fixed steps, so that their Start comes before their
    // first Update.
    FlushStarts();
    updates_.ForEach([](Behaviour& b) { b.Update(); });
    routines_.ResumeAfterUpdate();
    Guarded([&] { tweens_->Update(time_.deltaTime_); });
    lateUpdates_.ForEach([](Behaviour& b) { b.LateUpdate(); });
    if (onRender) Guarded(onRender);
    routines_.ResumeAtEndOfFrame();
    // After the frame's passes, so an object handed to Destroy stays usable for the rest of the
    // frame.
    RunDestroys();
    RunSceneLoad();
    settings_->Save();
    timers_.RunDue();
}

void Runtime::Run(int frames, float realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

// ---- lifecycle ----

void Runtime::StructureChanged(GameObject& root) {
    // One counter serves all objects, so a new version differs from those cached before. The whole
    // subtree gets it, because a change here can alter what every object below finds in its
    // parents.
    const std::uint32_t version = ++structureChanges_;
    auto mark = [version](auto& self, GameObject& object) -> void {
        object.SetStructureVersion(version);
        for (auto& child : object.children_) self(self, *child);
    };
    mark(mark, root);
}

void Runtime::OnComponentAttached(Component& component) {
    if (!building()) StructureChanged(*component.gameObject());
    Behaviour* behaviour = AsBehaviour(&component);
    // While a scene is being built nothing wakes; BuildScene activates the roots once the whole
    // tree stands.
    if (!behaviour || building() || !component.gameObject()->scene()) return;
    if (component.gameObject()->activeInHierarchy()) AwakeAndEnable(*behaviour);
}

void Runtime::AwakeAndEnable(Behaviour& b) {
    Ref<Behaviour> ref(&b);
    if (!b.awoken_) {
        b.awoken_ = true;
        // Given once, at the first Awake; RunningList sorts by it.
        b.order_ = ++awoken_;
        Guarded([&] { b.Awake(); });
    }
    // Checked afresh, because Awake may have destroyed, disabled or already enabled the behaviour.
    if (ref && b.enabled_ && b.gameObject()->activeInHierarchy() && !b.enabledCalled_) CallEnable(b);
}

void Runtime::CallEnable(Behaviour& b) {
    b.enabledCalled_ = true;
    // Queued on each enable until it has started, so Start runs once in its life, at the next
    // FlushStarts.
    if (!b.started_) pendingStart_.emplace_back(&b);
    Guarded([&] { b.OnEnable(); });
}

void Runtime::CallDisable(Behaviour& b) {
    // OnDisable runs only to match an earlier OnEnable.
    if (!b.enabledCalled_) return;
    b.enabledCalled_ = false;
    Guarded([&] { b.OnDisable(); });
}

void Runtime::Activate(GameObject* root) {
    if (!root->activeSelf() || !root->activeInHierarchy()) return;
    // Turns empty when a hook destroys the object, which ends both loops before they touch freed
    // memory.
    Ref<GameObject> guard(root);
    for (std::size_t i = 0; i < root->components_.size() && guard; ++i) {
        if (Behaviour* b = AsBehaviour(root->components_[i].get())) {
            if (b->IsAlive()) AwakeAndEnable(*b);
        }
        // A hook switched the object off, so neither its remaining components nor its children may
        // wake.
        if (!root->activeInHierarchy()) return;
    }
    for (std::size_t i = 0; guard && i < root->children_.size(); ++i) Activate(root->children_[i].get());
}

void Runtime::Deactivate(GameObject* root) {
    Ref<GameObject> guard(root);
    for (std::size_t i = 0; guard && i < root->components_.size(); ++i) {
        if (Behaviour* b = AsBehaviour(root->components_[i].get())) {
            // Ends the behaviour's routines for good, also those of one that never woke.
            ++b->routineEpoch_;
            if (b->awoken_) CallDisable(*b);
        }
    }
    for (std::size_t i = 0; guard && i < root->children_.size(); ++i) {
        GameObject* child = root->children_[i].get();
        // A child that is itself inactive was not running, so its subtree is left alone.
        if (child->activeSelf()) Deactivate(child);
    }
}

// ---- objects ----

GameObject* Runtime::CreateGameObject(const std::string& name, GameObject* parent) {
    if (!active_) throw GameError("No scene is loaded");
    Scene* scene = parent ? parent->scene() : active_.get();
    auto object = std::make_unique<GameObject>(*this, scene, name);
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        raw->transform()->parent_ = parent->transform();
        // Taken over from the parent, so a child made under an inactive object starts out
        // inactive.
        raw->SetActiveInHierarchy(parent->activeInHierarchy_);
        parent->children_.push_back(std::move(object));
    } else {
        scene->roots_.push_back(std::move(object));
    }
    return raw;
}

void Runtime::Destroy(GameObject* object) {
    // A repeated request is ignored, so an object is queued once.
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    pendingDestroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object instead.");
        return;
    }
    pendingDestroyComponents_.emplace_back(component);
}

// Skips the queue: the object is freed on return, and the caller's plain pointer with it becomes
// invalid.
void Runtime::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(object);
}

// Only roots belong to a scene directly, so the climb to the topmost parent makes the whole tree
// move.
void Runtime::DontDestroyOnLoad(GameObject* object) {
    while (object->parent()) object = object->parent();
    if (object->scene() == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent_.get();
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    persistent_->roots_.push_back(std::move(owned));
}

void Runtime::RunDestroys() {
    // Swapped with lists kept for the purpose, so destroying allocates nothing once they have grown.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        // Requests made by the hooks land in the emptied pending list, not in the one being
        // walked, and the outer loop goes on until none are left.
        destroyingComponents_.swap(pendingDestroyComponents_);
        for (auto& c : destroyingComponents_)
            if (c) DestroyComponentNow(c.Get());
        destroyingComponents_.clear();
        destroyingObjects_.swap(pendingDestroyObjects_);
        for (auto& o : destroyingObjects_)
            if (o) DestroyNow(o.Get());
        destroyingObjects_.clear();
    }
}

namespace {
// Parents come before their children, so OnDestroy runs from the top down.
void CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (auto& child : root->children()) CollectTree(child.get(), out);
}
}  // namespace

// With free false the tree is only marked destroyed and its memory stays with the scene, as
// UnloadScene needs.
void Runtime::DestroyNow(GameObject* object, bool free) {
    Ref<GameObject> guard(object);
    if (object->activeInHierarchy()) Deactivate(object);
    // The tree goes on a stack shared with the destroys its hooks may start.
    const std::size_t base = destroyTree_.size();
    CollectTree(object, destroyTree_);
    // Fixed before the hooks run: if this tree fills slots 0 to 2, a destroy started by a hook
    // uses slots from 3 on and shrinks the stack back to 3. Access is by index because the stack
    // may reallocate.
    const std::size_t end = destroyTree_.size();
    for (std::size_t i = base; i < end; ++i) {
        for (auto& c : destroyTree_[i]->components_) {
            Behaviour* b = AsBehaviour(c.get());
            if (b && b->awoken_) Guarded([&] { b->OnDestroy(); });
        }
    }
    // Its hooks may have destroyed it already.
    const bool stillThere = static_cast<bool>(guard);
    if (stillThere) {
        for (std::size_t i = base; i < end; ++i) {
            GameObject* o = destroyTree_[i];
            // Marked only after all OnDestroy hooks, so that within them Refs to the rest of the
            // tree still hold.
            o->MarkDestroyed();
            for (auto& c : o->components_) {
                c->MarkDestroyed();
                // No longer alive, it leaves the per-frame lists, which keep plain pointers,
                // before its memory goes.
                if (Behaviour* b = AsBehaviour(c.get())) Relist(*b);
            }
        }
    }
    destroyTree_.resize(base);
    // No structure change: the tree goes whole, so no surviving object's answers change.
    if (stillThere && free) object->DetachFromOwner().reset();
}

void Runtime::UnloadScene(Scene& scene) {
    // Copied as Refs, since the hooks may remove roots or add to the scene's own list.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : scene.roots_) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) DestroyNow(root.Get(), false);
    // Carries out what the hooks asked to destroy while the scene still stands.
    RunDestroys();
}

void Runtime::DestroyComponentNow(Component* component) {
    GameObject* owner = component->gameObject();
    Behaviour* b = AsBehaviour(component);
    if (b) {
        ++b->routineEpoch_;
        if (b->awoken_) {
            CallDisable(*b);
            Guarded([&] { b->OnDestroy(); });
        }
    }
    // Must come before Relist, which takes the behaviour off the lists because IsAlive is now
    // false.
    component->MarkDestroyed();
    if (b) Relist(*b);
    StructureChanged(*owner);
    auto& list = owner->components_;
    // Looked up only now, since the hooks may have changed the component list.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            // Read before the erase, which frees the behaviour.
            if (b && b->hearsTriggers()) --owner->triggerHearers_;
            list.erase(it);
            break;
        }
    }
}

// ---- scenes ----

void Runtime::LoadScene(const std::string& name) {
    auto index = scenes_.IndexOf(name);
    if (!index) {
        Log::Error("Scene " + Quoted(name) + " cannot be loaded: it is not in the scene list.");
        return;
    }
    // Carried out at the end of the step; a later request in the same frame replaces this one.
    pendingLoad_ = *index;
}

void Runtime::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= scenes_.Count()) {
        Log::Error("Scene " + std::to_string(buildIndex) +
                   " cannot be loaded: the scene list has no such position.");
        return;
    }
    pendingLoad_ = buildIndex;
}

// Switches scenes before returning, and throws for an unknown name where LoadScene only logs.
void Runtime::LoadSceneNow(const std::string& name) {
    auto index = scenes_.IndexOf(name);
    if (!index) throw GameError("Scene " + Quoted(name) + " is not in the scene list");
    LoadSceneNow(*index);
}

void Runtime::LoadSceneNow(int buildIndex) {
    CurrentScope scope(this);
    // Drops a queued load, which would otherwise replace this scene at the end of the next step.
    pendingLoad_.reset();
    UnloadActiveScene();
    BuildScene(buildIndex);
}

void Runtime::RunSceneLoad() {
    if (!pendingLoad_) return;
    int index = *pendingLoad_;
    // Cleared first, so a LoadScene called from a hook during the switch is kept for the next
    // step.
    pendingLoad_.reset();
    UnloadActiveScene();
    BuildScene(index);
}

void Runtime::UnloadActiveScene() {
    settings_->Save(/*retry=*/true);
    if (!active_) return;
    UnloadScene(*active_);
    // Frees the objects that UnloadScene only marked.
    active_.reset();
    // Entries of objects that outlive the scene stay queued for their Start.
    std::erase_if(pendingStart_, [](const Ref<Behaviour>& r) { return !r; });
}

// A builder that throws does not undo the scene: it stays active with what was built so far, and
// its objects still wake.
void Runtime::BuildScene(int buildIndex) {
    active_ = std::make_unique<Scene>(scenes_.NameAt(buildIndex), buildIndex);
    ++sceneLoads_;
    BeginBuilding();
    contentErrorsLogged_.clear();
    bool built = true;
    try {
        scenes_.BuilderAt(buildIndex)(*this, *active_);
    } catch (const ContentError& error) {
        // A handler gets the one line that says what is wrong; otherwise it is logged as any error.
        if (onContentError) {
            onContentError(error);
        } else {
            Log::Error(error.what());
            built = false;
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
        built = false;
    } catch (...) {
        Log::Error("Unknown error");
        built = false;
    }
    // Must precede Activate, so that components attached by Awake hooks wake at once instead of
    // being held back.
    EndBuilding();
    if (!built) Log::Error("Scene " + Quoted(active_->name()) + " was not built completely");
    // Copied as Refs, because waking one root may destroy another or add new ones.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : active_->roots_) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) Activate(root.Get());
}

}  // namespace engine
