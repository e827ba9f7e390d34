/*
 * Tests the event list by itself, then with behaviours in a running scene. The thread through it
 * is that a raise works on the entries present when it began: joins, leaves, assignment and even
 * destruction of the list wait for the next raise. The exception is an owner derived from
 * engine::Object, whose entries stop being called as soon as it is destroyed. Plain addresses,
 * such as those of local ints, serve as mere tokens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "support/AllocationCount.h"

namespace {

struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void A() { out->push_back(name + ".A"); }
    void B() { out->push_back(name + ".B"); }
};

// A callback that appends its name and argument.
auto Record(std::vector<std::string>& out, const char* name) {
    return [&out, name](int v) { out.push_back(name + std::to_string(v)); };
}

TEST(Event, LeaveRemovesTheMostRecentEntryWithTheSameObjectAndOperation) {
    std::vector<std::string> out;
    Listener x{&out, "x"}, y{&out, "y"};
    engine::Event<> e;
    e.Join(&x, &Listener::A);
    e.Join(&y, &Listener::A);
    e.Join(&x, &Listener::B);
    e.Join(&x, &Listener::A);
    // Of x.A, y.A, x.B, x.A this removes the last, not the first, so x.A still runs ahead of y.A.
    e.Leave(&x, &Listener::A);
    e.Leave(&y, &Listener::B);  // no such entry: nothing happens
    e.Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"x.A", "y.A", "x.B"}));
}

TEST(Event, ARaiseCallsTheEntriesAsTheyStoodWhenItBegan) {
    std::vector<std::string> out;
    engine::Event<int> e;
    int token = 0;
    e.Join(&token, [&](int v) {
        out.push_back("first " + std::to_string(v));
        // Goes to the end of the list, which is why raise 8 gives "second 8" before it. The
        // callback has left by then, so nothing joins a second time.
        e.Join(&out, [&](int) { out.push_back("joined during raise"); });
        e.Leave(&token);
    });
    e.Join(&out, [&](int v) { out.push_back("second " + std::to_string(v)); });
    e.Raise(7);
    EXPECT_EQ(out, (std::vector<std::string>{"first 7", "second 7"}));
    out.clear();
    e.Raise(8);
    EXPECT_EQ(out, (std::vector<std::string>{"second 8", "joined during raise"}));
}

TEST(Event, AnErrorAbandonsTheRestOfTheRaise) {
    std::vector<std::string> out;
    engine::Event<> e;
    e.Join(&out, [] { throw std::runtime_error("x"); });
    e.Join(&out, [&] { out.push_back("never"); });
    // The error passes through Raise to its caller, and the entry behind the throwing one is not
    // reached.
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_TRUE(out.empty());
}

TEST(Event, ANestedRaiseCallsTheEntriesAsTheyStoodWhenItBegan) {
    std::vector<std::string> out;
    engine::Event<int> e;
    int a = 0, b = 0, c = 0, d = 0;
    e.Join(&a, [&](int v) {
        out.push_back("a" + std::to_string(v));
        // Ends the recursion: just the raise with 1 changes the list and raises again, while those
        // with 2 and 3 record their value and return.
        if (v != 1) return;
        e.Leave(&b);
        e.Join(&d, Record(out, "d"));
        e.Raise(2);
    });
    e.Join(&b, Record(out, "b"));
    e.Join(&c, Record(out, "c"));
    e.Raise(1);
    // The inner raise began after b left and d joined; the outer one still calls b, and not d.
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "a2", "c2", "d2", "b1", "c1"}));
    out.clear();
    e.Raise(3);
    EXPECT_EQ(out, (std::vector<std::string>{"a3", "c3", "d3"}));
}

TEST(Event, LeavesAndAClearDuringARaiseTakeEffectForTheNextRaise) {
    std::vector<std::string> out;
    engine::Event<> e;
    int token = 0;
    e.Join(&token, [&] { out.push_back("first"); });
    e.Join(&out, [&] {
        out.push_back("clears");
        e.Leave(&token);
        e.Leave(&token);  // the only other entry of the token is gone already: nothing happens
        e.Clear();
    });
    e.Join(&token, [&] { out.push_back("last"); });
    // The leaves and the Clear do not cut this raise short: "last" still runs, and the list is
    // empty only afterwards.
    e.Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "clears", "last"}));
    EXPECT_TRUE(e.Empty());
    out.clear();
    e.Raise();
    EXPECT_TRUE(out.empty());
}

// Deriving from engine::Object lets the list notice that the owner is gone, for member functions
// and lambdas alike.
struct Counted : engine::Object {
    int calls = 0;
    void Hit(int) { ++calls; }
};

TEST(Event, AnEntryWhoseOwnerObjectIsDestroyedIsNeverCalled) {
    engine::Event<int> e;
    auto member = std::make_unique<Counted>();
    auto owner = std::make_unique<Counted>();
    Counted survivor;
    int lambdaCalls = 0;
    e.Join(member.get(), &Counted::Hit);
    e.Join(owner.get(), [&](int) { ++lambdaCalls; });
    e.Join(&survivor, &Counted::Hit);
    e.Join(&survivor, [&](int) {
        // Four entries have been called by now. The fifth, joined for the member that dies here,
        // must be skipped though it was in the list when the raise began.
        member.reset();  // destroyed by an earlier entry of the same raise
        owner.reset();
    });
    e.Join(member.get(), &Counted::Hit);
    e.Raise(1);
    EXPECT_EQ(survivor.calls, 1);
    EXPECT_EQ(lambdaCalls, 1);
    // Three of the five entries belonged to destroyed owners and no longer count, which leaves the
    // survivor's two.
    EXPECT_EQ(e.Count(), 2u);
    e.Raise(2);
    EXPECT_EQ(survivor.calls, 2);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(Event, ACopyOrAnAssignmentTakesTheEntriesARaiseWouldCallNow) {
    std::vector<std::string> out;
    engine::Event<int> e, replacement;
    std::unique_ptr<engine::Event<int>> copy;
    int a = 0, b = 0, c = 0;
    auto gone = std::make_unique<Counted>();
    e.Join(&a, [&](int v) {
        out.push_back("a" + std::to_string(v));
        if (v != 1) return;
        e.Leave(&b);
        // Taken after b has left and with the third entry's owner dead, so the copy holds just a.
        // The assignment that follows puts c in the original, while the outer raise still goes on
        // to b.
        copy = std::make_unique<engine::Event<int>>(e);
        e = replacement;
    });
    e.Join(&b, Record(out, "b"));
    e.Join(gone.get(), &Counted::Hit);
    gone.reset();
    replacement.Join(&c, Record(out, "c"));
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1"}));
    out.clear();
    copy->Raise(2);
    e.Raise(3);
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "c3"}));
}

TEST(Event, AListDestroyedByItsOwnCallbackFinishesTheRaise) {
    std::vector<std::string> out;
    auto e = std::make_unique<engine::Event<>>();
    int token = 0;
    e->Join(&token, [&] {
        // Destroys the list along with its hold on the running lambda, yet the next line still
        // uses a capture. The entries must therefore stay alive until the raise is over.
        e.reset();
        out.push_back("destroyed the list");
    });
    e->Join(&token, [&] { out.push_back("next"); });
    e->Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"destroyed the list", "next"}));
}

TEST(Event, ARaiseAllocatesNothing) {
    engine::Event<int> e;
    Counted a, b;
    auto doomed = std::make_unique<Counted>();
    int sum = 0, token = 0;
    e.Join(&a, &Counted::Hit);
    e.Join(&token, [&](int v) {
        sum += v;
        if (v == 1) {
            e.Leave(&b, &Counted::Hit);
            doomed.reset();
            e.Raise(2);
        }
    });
    e.Join(&b, &Counted::Hit);
    e.Join(doomed.get(), &Counted::Hit);
    // Joining may allocate, so the count starts after it. What is measured includes a leave, the
    // death of an owner and a nested raise, all inside one raise.
    const std::size_t before = test_support::AllocationCount();
    e.Raise(1);
    EXPECT_EQ(test_support::AllocationCount() - before, 0u);
    // The outer raise adds 1 and the nested one 2. Object a hears both, while b hears just the
    // outer one.
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);  // left before the inner raise began
}

// A scene's event hub, and a behaviour that joins it and a game-wide static list and never leaves.
class Hub : public engine::Behaviour {
  public:
    engine::Event<> onPing;
};

class Subscriber : public engine::Behaviour {
  public:
    // Being static, it outlives each scene and carries the entries of old subscribers into the
    // next test case.
    static inline engine::Event<> everywhere;
    Hub* hub = nullptr;
    int* calls = nullptr;
    void Start() override {
        // One join uses a member function and the other a lambda, so both kinds are tested for a
        // dead owner. Each adds one call, which makes 2 for a live subscriber when both lists are
        // raised.
        hub->onPing.Join(this, &Subscriber::Called);
        everywhere.Join(this, [this] { ++*calls; });
    }
    void Called() { ++*calls; }
};

class SubscriberLifetime : public ::testing::Test, public test_support::EngineFixture {
  protected:
    Hub* hub_ = nullptr;
    Subscriber* subscriber_ = nullptr;
    int calls_ = 0;
    std::function<void()> onFirstEntry;  // what the first entry of both lists does

    // Runs before the test and again for each case, pointing hub_ and subscriber_ at the objects
    // of the new scene.
    void SetUp() override {
        LoadScene("Level", [&](engine::Runtime& rt) {
            hub_ = rt.CreateGameObject("Hub")->AddComponent<Hub>();
            subscriber_ = rt.CreateGameObject("Subscriber")->AddComponent<Subscriber>();
            subscriber_->hub = hub_;
            subscriber_->calls = &calls_;
        });
        auto first = [this] {
            if (onFirstEntry) onFirstEntry();
        };
        // Joined before the frame below, so these entries precede the subscriber's and can destroy
        // it ahead of its turn.
        hub_->onPing.Join(hub_, first);
        Subscriber::everywhere.Join(hub_, first);
        Frames(1);  // the subscriber joins on its first frame, after the hub's entries
    }
    void RaiseBoth() {
        hub_->onPing.Raise();
        Subscriber::everywhere.Raise();
    }
};

TEST_F(SubscriberLifetime, ADestroyedSubscriberIsNeverCalled) {
    RaiseBoth();
    // Shows that the subscriber does hear both lists while alive; without this the zeros expected
    // later would prove nothing.
    ASSERT_EQ(calls_, 2);
    using Destroy = void (*)(engine::Runtime&, Subscriber&);
    const Destroy object = [](engine::Runtime& rt, Subscriber& s) { rt.Destroy(s.gameObject()); };
    const Destroy component = [](engine::Runtime& rt, Subscriber& s) { rt.Destroy(&s); };
    const Destroy immediate = [](engine::Runtime& rt, Subscriber& s) { rt.DestroyImmediate(s.gameObject()); };
    struct Case {
        const char* name;
        Destroy destroy;
        bool duringRaise;    // by the first entry of each list
        int heardThatRaise;  // an object destroyed at the end of the frame still hears the raise
    };
    const Case cases[] = {
        {"its object destroyed", object, false, 0},
        {"itself destroyed", component, false, 0},
        {"its object destroyed at once", immediate, false, 0},
        {"its object destroyed during the raise", object, true, 2},
        {"its object destroyed at once during the raise", immediate, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a fresh scene; the static list still holds the entries of the one before
        // Turns false once the subscriber is destroyed, so it can be tested where the plain
        // pointer would dangle.
        engine::Ref<Subscriber> handle(subscriber_);
        calls_ = 0;
        if (c.duringRaise) {
            onFirstEntry = [&] {
                // Runs once for each list. After an immediate destruction in the first, the
                // subscriber is already gone when the second is raised, so the handle has to be
                // asked first.
                if (handle) c.destroy(runtime, *handle);
            };
            RaiseBoth();
            onFirstEntry = nullptr;
        } else {
            c.destroy(runtime, *subscriber_);
        }
        EXPECT_EQ(calls_, c.heardThatRaise);
        // Carries out destructions that wait for the end of the frame, so in all cases the
        // subscriber is gone before the last raise.
        Frames(1);
        ASSERT_FALSE(handle);
        calls_ = 0;
        RaiseBoth();
        EXPECT_EQ(calls_, 0);
    }
}

}  // namespace
