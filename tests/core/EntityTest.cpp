/*
 * Runs entities through whole frames and checks in which order their components are updated, and
 * when an update is left out. Each test builds its scene in the LoadScene callback, steps with
 * Frames, then compares the names that probes appended to one shared trace, or the lines that
 * reached the log. The trace keeps growing over frames, so a test that wants to see one frame
 * alone has to clear it first. Lookup, null components, a set changed during a pass and destroyed
 * components are covered after the plain ordering.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/EntitySystem/Entity.h"
#include "core/EntitySystem/Test/LogCall.h"
#include "core/EntitySystem/Test/UpdateCounter.h"

using namespace test_support;

namespace {

using Templates::EntitySystem::Entity;
using Templates::EntitySystem::EntityComponent;
using Templates::EntitySystem::UpdatePriorityEnum;
using Templates::EntitySystem::Test::LogCall;
using Templates::EntitySystem::Test::UpdateCounter;

// Records its name on each entity update; can run an extra action once.
struct Probe : EntityComponent {
    std::string name;
    Trace* trace = nullptr;
    // Empty in a probe that only records.
    std::function<void()> once;
    void OnEntityUpdate() override {
        // The name goes in before the action runs, so a probe whose action breaks off the pass
        // still shows in the trace.
        trace->events.push_back(name);
        // std::exchange empties the member before the call, so the action cannot run a second time
        // on a later frame, even when it ends in an exception.
        if (once) std::exchange(once, {})();
    }
};

class EntityTest : public CoreFixture {
  protected:
    Trace trace_;

    // Sets the priority on a component that already exists, so callers add the entity afterwards.
    // The tests pass a custom value only together with UpdatePriorityEnum::Custom.
    template <class T>
    static T* Add(engine::GameObject* object, UpdatePriorityEnum priority, int custom = 0) {
        auto* c = object->AddComponent<T>();
        c->_priority = priority;
        c->_customPriority = custom;
        return c;
    }
    Probe* AddProbe(engine::GameObject* object, const std::string& name, UpdatePriorityEnum priority,
                    int custom = 0) {
        auto* p = Add<Probe>(object, priority, custom);
        p->name = name;
        // Must be set before the first frame: OnEntityUpdate uses the pointer without a check.
        p->trace = &trace_;
        return p;
    }
    // The entity goes last on its object, so the components are there when it is created.
    Entity* AddEntity(engine::GameObject* object) { return object->AddComponent<Entity>(); }
};

// The logger is added first in both cases, so only the priority can decide who runs first. A
// counter at 0 runs before a logger at 250, which then reports one update; with the values swapped
// the logger runs first and still reports none.
TEST_F(EntityTest, TheCounterAndTheLogCallShowTheUpdateOrder) {
    struct Case {
        UpdatePriorityEnum counter, logger;
        const char* line;
    };
    const Case cases[] = {
        {UpdatePriorityEnum::High, UpdatePriorityEnum::Medium,
         "Priority UpdateCounter = 0, Priority LogCall = 250, Count updates = 1"},
        {UpdatePriorityEnum::Medium, UpdatePriorityEnum::High,
         "Priority UpdateCounter = 250, Priority LogCall = 0, Count updates = 0"},
    };
    int scene = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The running number gives "Entity0" and "Entity1", so each case has a scene name of its
        // own.
        LoadScene("Entity" + std::to_string(scene++), [&](engine::Runtime& rt) {
            auto* object = rt.CreateGameObject("Entity");
            Add<LogCall>(object, c.logger);
            Add<UpdateCounter>(object, c.counter);
            AddEntity(object);
        });
        // Drops what loading wrote, because the check below compares the full list of warnings
        // with a single line.
        log.Clear();
        Frames(1);
        EXPECT_EQ(Lines(engine::LogLevel::Warning), std::vector<std::string>{c.line});
    }
}

TEST_F(EntityTest, ComponentsUpdateByPriorityAndByOrderOfAddingWithinOne) {
    LoadScene("Level", [&](engine::Runtime& rt) {
        auto* elsewhere = rt.CreateGameObject("Elsewhere");
        // The two listed probes sit on another object, so the entity can reach them only through
        // its list.
        Probe* listedLow = AddProbe(elsewhere, "listed low", UpdatePriorityEnum::Low);
        Probe* listedMedium = AddProbe(elsewhere, "listed medium", UpdatePriorityEnum::Medium);
        auto* object = rt.CreateGameObject("Entity");
        AddProbe(object, "medium 1", UpdatePriorityEnum::Medium);
        AddProbe(object, "high", UpdatePriorityEnum::High);
        AddProbe(object, "custom -10", UpdatePriorityEnum::Custom, -10);
        AddProbe(object, "medium 2", UpdatePriorityEnum::Medium);
        AddProbe(object, "custom 250", UpdatePriorityEnum::Custom, 250);
        // Reaches the entity twice, through the list and as an attached component, but is expected
        // once in the trace.
        Probe* both = AddProbe(object, "listed and attached", UpdatePriorityEnum::Low);
        Entity* entity = object->AddComponent<Entity>();
        // Listed ones are offered before the attached ones, so they come first among equals.
        entity->_components = {listedLow, listedMedium, both};
    });
    Frames(1);
    // Custom -10 sorts before High at 0. Custom 250 ties with Medium at 250 and comes after
    // "medium 2" because it was added later. "listed medium" leads that tie although its object is
    // not the entity's.
    EXPECT_EQ(trace_.events,
              (std::vector<std::string>{"custom -10", "high", "listed medium", "medium 1", "medium 2",
                                        "custom 250", "listed low", "listed and attached"}));
}

TEST_F(EntityTest, AddingLaterJoinsTheOrderAtOnceAndAPriorityChangeKeepsThePlace) {
    Entity* entity = nullptr;
    Probe *a = nullptr, *b = nullptr;
    LoadScene("Level", [&](engine::Runtime& rt) {
        auto* object = rt.CreateGameObject("Entity");
        a = AddProbe(object, "a", UpdatePriorityEnum::Medium);
        b = AddProbe(object, "b", UpdatePriorityEnum::Low);
        entity = AddEntity(object);
    });
    a->_priority = UpdatePriorityEnum::Low;  // too late to move
    Probe* late = AddProbe(runtime.CreateGameObject("Other"), "late high", UpdatePriorityEnum::High);
    // The scene is already running here; the newcomer sits on another object and still runs ahead
    // of a and b in the next frame.
    entity->AddComponent(late);
    entity->AddComponent(late);  // the same component is held once
    EXPECT_EQ(late->GetEntity(), entity);
    Frames(1);
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"late high", "a", "b"}));

    EXPECT_TRUE(entity->RemoveComponent(a));
    // The component is no longer held, so the second removal reports false instead of raising an
    // error.
    EXPECT_FALSE(entity->RemoveComponent(a));
    EXPECT_EQ(a->GetEntity(), entity) << "removal leaves the component's entity as it was";
    trace_.events.clear();
    Frames(1);
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"late high", "b"}));
}

TEST_F(EntityTest, GetComponentFindsTheFirstInUpdateOrderOrRaises) {
    Entity* entity = nullptr;
    UpdateCounter* high = nullptr;
    LoadScene("Level", [&](engine::Runtime& rt) {
        auto* object = rt.CreateGameObject("Entity");
        // Added first but with the later priority: a search in order of adding would return this
        // one, a search in update order returns the other.
        Add<UpdateCounter>(object, UpdatePriorityEnum::Low);
        high = Add<UpdateCounter>(object, UpdatePriorityEnum::High);
        AddProbe(object, "probe", UpdatePriorityEnum::High);
        entity = AddEntity(object);
    });
    EXPECT_EQ(entity->GetComponent<UpdateCounter>(), high);
    // The base type matches all three components. The probe is High as well, but was added after
    // the counter, so the counter wins the tie.
    EXPECT_EQ(entity->GetComponent<EntityComponent>(), high);
    try {
        entity->GetComponent<LogCall>();
        // Without this line a call that returns normally would let the test pass.
        FAIL() << "no LogCall is held";
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no matching element");
    }
}

TEST_F(EntityTest, AnAbsentComponentIsRejectedWithTheArgumentNullError) {
    LoadScene("Level", [&](engine::Runtime& rt) {
        auto* object = rt.CreateGameObject("Entity");
        Entity* entity = object->AddComponent<Entity>();
        // The null entry is met while the scene loads; its error ends up in the log and does not
        // reach the caller of LoadScene.
        entity->_components = {nullptr};
    });
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{"Value cannot be null. (Parameter 'component')"});
    // Passed in directly, the same null reaches the caller as an exception. The lookup also shows
    // that the entity is still on its object after the logged error.
    EXPECT_THROW(runtime.activeScene()->Find("Entity")->GetComponent<Entity>()->AddComponent(nullptr),
                 engine::ArgumentNullError);
}

TEST_F(EntityTest, ALogCallWithoutACounterReportsTheErrorEachFrame) {
    LoadScene("Level", [&](engine::Runtime& rt) {
        auto* object = rt.CreateGameObject("Entity");
        Add<LogCall>(object, UpdatePriorityEnum::Medium);
        AddEntity(object);
    });
    Frames(2);
    // Two frames give two entries, so a failed update does not keep the component from being
    // called again.
    EXPECT_EQ(log.Count("Sequence contains no matching element"), 2);
}

TEST_F(EntityTest, ChangingTheSetDuringAPassEndsItWithTheModifiedError) {
    Entity* entity = nullptr;
    Probe* first = nullptr;
    LoadScene("Level", [&](engine::Runtime& rt) {
        auto* object = rt.CreateGameObject("Entity");
        first = AddProbe(object, "first", UpdatePriorityEnum::High);
        AddProbe(object, "second", UpdatePriorityEnum::Low);
        entity = AddEntity(object);
    });
    // The lambda refers to local variables, which is fine because it runs inside the Frames call
    // below, while they still exist.
    first->once = [&] { entity->RemoveComponent(first); };
    Frames(1);
    // "second" is missing: the error ends the pass before its turn.
    EXPECT_EQ(trace_.events, std::vector<std::string>{"first"});
    EXPECT_EQ(log.Count("Collection was modified; enumeration operation may not execute."), 1);
    Frames(1);
    // The trace was not cleared, so "first" stems from the broken pass. The next frame updates
    // only "second", since the removal itself took effect.
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EntityTest, ADestroyedComponentIsNoLongerUpdated) {
    Probe* doomed = nullptr;
    LoadScene("Level", [&](engine::Runtime& rt) {
        auto* object = rt.CreateGameObject("Entity");
        auto* other = rt.CreateGameObject("Other");
        doomed = AddProbe(other, "doomed", UpdatePriorityEnum::High);
        AddProbe(object, "kept", UpdatePriorityEnum::Low);
        AddEntity(object)->_components = {doomed};
    });
    runtime.Destroy(doomed->gameObject());
    Frames(2);
    // Destroy does not act at once: "doomed" is updated one last time in the first frame, and the
    // second frame holds "kept" alone.
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"doomed", "kept", "kept"}));
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

}  // namespace
