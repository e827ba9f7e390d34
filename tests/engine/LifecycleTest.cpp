/*
 * Pins the order in which the runtime calls behaviour hooks, and the moment at which scene loads,
 * destruction and enabling take effect. The tests build a scene through LoadScene, step the
 * runtime with Frames and compare the strings that the probes leave in one shared recorder with
 * the expected sequence. An event is the probe's label, a dot and the name of the hook, so the
 * order of the list is the order of the calls. Where a test reads events by index, the hooks of
 * earlier steps count too unless the recorder was cleared in between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"

using namespace test_support;
using engine::GameObject;

namespace {

// The recorder outlives the runtime, whose shutdown still calls hooks.
struct RecorderHolder {
    Recorder recorder;
};

// Bases are built in the order listed and destroyed in reverse, after the members of the derived
// class. The recorder therefore sits in a base before EngineFixture: as a plain member it would be
// gone before the runtime shuts down.
struct Lifecycle : ::testing::Test, RecorderHolder, EngineFixture {
    // All probes write to the fixture's one recorder, so the events of different objects land in a
    // single ordered list.
    HookProbe* Probe(GameObject* go, const std::string& label) {
        return go->AddComponent<HookProbe>(&recorder, label);
    }
    // The Update hooks recorded since the last call, in the order they ran.
    std::vector<std::string> TakeUpdates() {
        std::vector<std::string> seen;
        for (const std::string& e : recorder.events)
            if (e.ends_with(".Update")) seen.push_back(e);
        // Drops the events of other hooks as well, so Start or LateUpdate cannot be looked up
        // after this call.
        recorder.events.clear();
        return seen;
    }
};

TEST_F(Lifecycle, SceneLoadAwakensInSceneOrderAndStartsBeforeFirstUpdate) {
    LoadScene("A", [&](engine::Runtime& rt) {
        auto* a = rt.CreateGameObject("a");
        Probe(a, "a");
        auto* child = rt.CreateGameObject("child", a);
        Probe(child, "child");
        auto* b = rt.CreateGameObject("b");
        Probe(b, "b");
    });
    // Awake and OnEnable come in pairs, object by object, not as two passes over the scene. The
    // child follows its parent and precedes b.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "child.Awake",
                                                         "child.OnEnable", "b.Awake", "b.OnEnable"}));
    recorder.events.clear();
    runtime.time().SetFixedDeltaTime(1.0f);  // no fixed step in a 1/60 s frame
    Frames(1);
    // Within a frame each hook is a pass of its own: the Starts of all objects, then their
    // Updates, then their LateUpdates.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"a.Start", "child.Start", "b.Start", "a.Update", "child.Update",
                                        "b.Update", "a.LateUpdate", "child.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveParentHoldsBackHooksUntilActivated) {
    HookProbe* probe = nullptr;
    GameObject* parent = nullptr;
    LoadScene("A", [&](engine::Runtime& rt) {
        parent = rt.CreateGameObject("parent");
        // Switched off before the child exists, so the child is created under a parent that is
        // already inactive.
        parent->SetActive(false);
        probe = Probe(rt.CreateGameObject("child", parent), "child");
    });
    Frames(2);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(probe->gameObject()->activeInHierarchy());
    EXPECT_FALSE(probe->isActiveAndEnabled());
    // Added to the inactive object later, a component knows it is inactive too.
    HookProbe* late = Probe(probe->gameObject(), "late");
    EXPECT_FALSE(late->isActiveAndEnabled());
    parent->SetActive(true);
    // Activating the parent makes up for the held-back hooks at once, without waiting for a frame.
    // The two components of the child take turns in the order they were added, each with Awake
    // directly followed by OnEnable.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"child.Awake", "child.OnEnable", "late.Awake", "late.OnEnable"}));
    EXPECT_TRUE(probe->isActiveAndEnabled() && late->isActiveAndEnabled());
    parent->SetActive(false);
    EXPECT_EQ(recorder.events.back(), "late.OnDisable");
    EXPECT_FALSE(probe->isActiveAndEnabled() || late->isActiveAndEnabled());
}

TEST_F(Lifecycle, DisabledBehaviourAwakensButGetsNoEnableOrUpdates) {
    HookProbe* probe = nullptr;
    LoadScene("A", [&](engine::Runtime& rt) {
        probe = Probe(rt.CreateGameObject("x"), "x");
        // Disabled while the scene is still being built. Awake depends on the object being active,
        // whereas OnEnable, Start and Update also need the behaviour itself to be enabled.
        probe->SetEnabled(false);
    });
    Frames(2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"x.Awake"}));
    probe->SetEnabled(true);
    Frames(1);
    // Nothing was cleared, so event 0 is still x.Awake. Start was not lost in the two disabled
    // frames: it follows the first OnEnable.
    EXPECT_EQ(recorder.events[1], "x.OnEnable");
    EXPECT_EQ(recorder.events[2], "x.Start");
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    GameObject* doomed = nullptr;
    LoadScene("A", [&](engine::Runtime& rt) {
        doomed = rt.CreateGameObject("doomed");
        Probe(doomed, "d");
        rt.CreateGameObject("kid", doomed);
    });
    engine::Ref<GameObject> ref(doomed);
    // The child gets a handle of its own to show that destroying the parent takes its children
    // along.
    engine::Ref<engine::Transform> kid(doomed->transform()->GetChild(0));
    runtime.Destroy(doomed);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kid);
    EXPECT_EQ(ref, nullptr);
    // Read from the back, so the events that the last frame recorded before the destruction do not
    // matter. OnDisable comes before OnDestroy.
    EXPECT_EQ(recorder.events.back(), "d.OnDestroy");
    EXPECT_EQ(recorder.events[recorder.events.size() - 2], "d.OnDisable");
    // New objects take the places the destroyed ones left; the old handles stay empty.
    const std::uint64_t doomedId = ref.InstanceId();
    std::vector<engine::Ref<GameObject>> successors;
    for (int i = 0; i < 8; ++i) successors.emplace_back(runtime.CreateGameObject("successor"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kid);
    EXPECT_EQ(ref.InstanceId(), doomedId);
    // A successor has a larger id than the destroyed object even when it occupies the same place,
    // so ids tell the two apart where addresses could not.
    for (const auto& successor : successors) {
        EXPECT_TRUE(successor);
        EXPECT_GT(successor.InstanceId(), doomedId);
    }
}

TEST_F(Lifecycle, AddComponentAtRunTimeAwakensAtOnceAndStartsNextFrame) {
    LoadScene("A", [&](engine::Runtime& rt) { rt.CreateGameObject("x"); });
    // Outside the building of a scene nothing is collected for later: Awake and OnEnable have run
    // by the time AddComponent returns.
    Probe(runtime.activeScene()->Find("x"), "late");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    // Keeps a fixed step out of the frame, so that events 2 and 3 are Start and Update.
    runtime.time().SetFixedDeltaTime(1.0f);
    Frames(1);
    EXPECT_EQ(recorder.events[2], "late.Start");
    EXPECT_EQ(recorder.events[3], "late.Update");
}

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    int fixed = 0;
    struct Counter : engine::Behaviour {
        // Must be set before the first fixed step, which writes through it. The scene builder does
        // so right after AddComponent.
        int* n;
        void FixedUpdate() override { ++*n; }
    };
    LoadScene("A",
              [&](engine::Runtime& rt) { rt.CreateGameObject("x")->AddComponent<Counter>()->n = &fixed; });
    Frames(60);  // one second at 0.02 s steps
    // A frame of 1/60 s is shorter than a step of 0.02 s, so some frames run no step at all. Over
    // 60 frames game time reaches 1 s, and 1 / 0.02 = 50.
    EXPECT_EQ(fixed, 50);
    // A scale of 0 stops game time and the fixed steps with it, while unscaled time goes on: after
    // 120 frames it reads 2 s against 1 s of game time.
    runtime.time().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(fixed, 50);
    EXPECT_NEAR(runtime.time().unscaledTime(), 2.0, 1e-4);
    EXPECT_NEAR(runtime.time().time(), 1.0, 1e-4);
}

TEST_F(Lifecycle, SceneLoadTakesEffectAfterTheFrameAndKeepsPersistentObjects) {
    runtime.scenes().Add("Second",
                         [](engine::Runtime& rt, engine::Scene&) { rt.CreateGameObject("second"); });
    GameObject* kept = nullptr;
    LoadScene("First", [&](engine::Runtime& rt) {
        rt.CreateGameObject("first");
        kept = rt.CreateGameObject("kept");
    });
    runtime.DontDestroyOnLoad(kept);
    // A handle, since the raw pointer could not tell whether the object survived the change of
    // scene.
    engine::Ref<GameObject> keptRef(kept);
    // This is only a request. First stays the active scene until the frame has run, so code
    // running in that frame does not lose its scene halfway.
    runtime.LoadScene("Second");
    EXPECT_EQ(runtime.activeScene()->name(), "First");
    Frames(1);
    EXPECT_EQ(runtime.activeScene()->name(), "Second");
    EXPECT_EQ(runtime.activeScene()->buildIndex(), 0);
    EXPECT_TRUE(keptRef);
    // A reload is a new scene, though name and (with some allocators) address are the old one's.
    const std::uint64_t loads = runtime.sceneLoads();
    runtime.LoadScene(runtime.activeScene()->buildIndex());
    Frames(1);
    EXPECT_EQ(runtime.activeScene()->name(), "Second");
    EXPECT_EQ(runtime.sceneLoads(), loads + 1);
}

TEST_F(Lifecycle, FindSearchesActiveObjectsOfEveryLoadedScene) {
    LoadScene("A", [&](engine::Runtime& rt) {
        Probe(rt.CreateGameObject("one"), "1");
        auto* off = rt.CreateGameObject("off");
        Probe(off, "2");
        // Its probe was added while the object was active, so it is the later deactivation that
        // keeps it out of the search.
        off->SetActive(false);
    });
    auto* kept = runtime.CreateGameObject("kept");
    Probe(kept, "3");
    runtime.DontDestroyOnLoad(kept);
    auto found = runtime.FindObjectsOfType<HookProbe>();
    // Two of the three probes are found, since the one labelled 2 sits on an inactive object. The
    // size is asserted because the lines below index into the result.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->label, "1");
    EXPECT_EQ(found[1]->label, "3");
}

TEST_F(Lifecycle, ErrorInOneHookIsLoggedAndTheNextBehaviourStillRuns) {
    struct Thrower : engine::Behaviour {
        void Update() override { throw engine::GameError("boom"); }
    };
    // The thrower is created first, so its Update comes before that of the probe. The probe's
    // event can only appear if the pass goes on after the exception.
    LoadScene("A", [&](engine::Runtime& rt) {
        rt.CreateGameObject("t")->AddComponent<Thrower>();
        Probe(rt.CreateGameObject("after"), "after");
    });
    Frames(1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "after.Update"),
              recorder.events.end());
}

}  // namespace

namespace {

TEST_F(Lifecycle, MovingUnderAnInactiveParentSwitchesHooksAsActivationDoes) {
    GameObject* off = nullptr;
    GameObject* mover = nullptr;
    LoadScene("A", [&](engine::Runtime& rt) {
        off = rt.CreateGameObject("off");
        off->SetActive(false);
        mover = rt.CreateGameObject("mover");
        Probe(mover, "m");
    });
    // With the hooks of the load gone, the events below count from 0: OnDisable, then OnEnable,
    // then Start.
    recorder.events.clear();
    // The mover itself stays active and enabled. The inactive parent alone is enough to run
    // OnDisable, during the SetParent call.
    mover->transform()->SetParent(off->transform());
    EXPECT_FALSE(mover->activeInHierarchy());
    EXPECT_FALSE(mover->GetComponent<HookProbe>()->isActiveAndEnabled());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"m.OnDisable"}));
    Frames(1);
    EXPECT_EQ(recorder.events.size(), 1u);  // not started while inactive
    mover->transform()->SetParent(nullptr);
    EXPECT_TRUE(mover->activeInHierarchy());
    EXPECT_TRUE(mover->GetComponent<HookProbe>()->isActiveAndEnabled());
    EXPECT_EQ(recorder.events.back(), "m.OnEnable");
    runtime.time().SetFixedDeltaTime(1.0f);
    Frames(1);
    // Start was still owed, because no frame had run between the load and the move.
    EXPECT_EQ(recorder.events[2], "m.Start");
}

}  // namespace

namespace {

// Switches other behaviours from inside its Update.
struct Switcher : HookProbe {
    using HookProbe::HookProbe;
    // Runs once, within the next Update after it is set and after that Update has been recorded.
    std::function<void()> onUpdate;
    void Update() override {
        HookProbe::Update();
        // The member is emptied before the call and the function runs from the temporary that
        // exchange returns. It therefore does not run again next frame, and it could set a new
        // onUpdate without destroying itself while running.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// Creation order holds through disabling and enabling: a behaviour enabled within a pass runs in it
// when it comes later than the one running, and next frame when it comes earlier.
TEST_F(Lifecycle, SwitchingBehavioursWithinAnUpdateKeepsCreationOrder) {
    HookProbe *first = nullptr, *later = nullptr, *last = nullptr;
    Switcher* switcher = nullptr;
    LoadScene("A", [&](engine::Runtime& rt) {
        first = Probe(rt.CreateGameObject("first"), "first");
        switcher = rt.CreateGameObject("s")->AddComponent<Switcher>(&recorder, "s");
        later = Probe(rt.CreateGameObject("later"), "later");
        last = Probe(rt.CreateGameObject("last"), "last");
    });
    runtime.time().SetFixedDeltaTime(1.0f);
    Frames(1);
    first->SetEnabled(false);
    later->SetEnabled(false);
    recorder.events.clear();
    // Runs in the middle of the pass: the turn of first is already over, while those of later and
    // last are still to come.
    switcher->onUpdate = [&] {
        first->SetEnabled(true);
        later->SetEnabled(true);
        last->gameObject()->SetActive(false);
    };
    Frames(1);
    // first was enabled too late for this pass and later just in time, while last was switched off
    // before its turn.
    EXPECT_EQ(TakeUpdates(), (std::vector<std::string>{"s.Update", "later.Update"}));
    switcher->onUpdate = [&] { last->gameObject()->SetActive(true); };
    Frames(1);
    // last is switched on ahead of its turn and runs in the same pass. first, enabled in the frame
    // before, is back at its old place in front of s rather than at the end.
    EXPECT_EQ(TakeUpdates(),
              (std::vector<std::string>{"first.Update", "s.Update", "later.Update", "last.Update"}));
}

// Once the hook lists have squeezed out the disabled, one enabled within a pass has no slot left to
// go back into. It still runs in that pass only when it comes after the one running, and a switch
// back and forth within the pass leaves it as the last switch says, called once.
TEST_F(Lifecycle, SwitchingWithinAPassAfterTheListsWereSqueezedKeepsCreationOrder) {
    struct Case {
        const char* name;
        std::vector<bool> firstSwitches;  // first's SetEnabled calls from within s.Update
        // The expected Updates of the frame in which the switches happen and of the frame after
        // it.
        std::vector<std::string> thisFrame, nextFrame;
    };
    const std::vector<std::string> all{"first.Update", "s.Update", "later.Update", "last.Update"};
    const std::vector<std::string> withoutFirst{"s.Update", "later.Update", "last.Update"};
    // first comes before s, so it misses the current frame in each case and its last switch
    // decides about the next one. later is switched on once in each case and comes after s, so it
    // appears in both frames.
    const std::vector<Case> cases{
        {"enabled", {true}, withoutFirst, all},
        {"enabled, disabled", {true, false}, withoutFirst, withoutFirst},
        {"enabled, disabled, enabled", {true, false, true}, withoutFirst, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HookProbe *first = nullptr, *later = nullptr;
        Switcher* switcher = nullptr;
        // Each case relies on its load replacing the scene before it: probes left over from the
        // previous case would add their own Updates to the lists.
        LoadScene(c.name, [&](engine::Runtime& rt) {
            first = Probe(rt.CreateGameObject("first"), "first");
            switcher = rt.CreateGameObject("s")->AddComponent<Switcher>(&recorder, "s");
            later = Probe(rt.CreateGameObject("later"), "later");
            Probe(rt.CreateGameObject("last"), "last");
        });
        runtime.time().SetFixedDeltaTime(1.0f);
        Frames(1);
        // Unlike in the test above, a whole frame passes between disabling these two and switching
        // them on again, so their slots are gone by then.
        first->SetEnabled(false);
        later->SetEnabled(false);
        Frames(1);  // half the slots empty: squeezed out after the pass
        recorder.events.clear();
        switcher->onUpdate = [&] {
            // With true, false, true the behaviour goes on, off and on within one pass. If that
            // entered it twice, the next frame would show first.Update twice.
            for (bool on : c.firstSwitches) first->SetEnabled(on);
            later->SetEnabled(true);
        };
        Frames(1);
        EXPECT_EQ(TakeUpdates(), c.thisFrame);
        Frames(1);
        EXPECT_EQ(TakeUpdates(), c.nextFrame);
    }
}

}  // namespace
