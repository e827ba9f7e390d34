#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "PhysicsFixture.h"
#include "engine/Random.h"

using namespace test_support;
using engine::GameObject;

namespace {

using Events = std::vector<std::string>;

// Trigger hooks inherited from a base other than Behaviour count as the type's own; reports pass
// over a type with neither.
struct InheritedProbe : ContactProbe {};
static_assert(engine::HearsTriggers<ContactProbe>() && engine::HearsTriggers<InheritedProbe>());
static_assert(!engine::HearsTriggers<engine::Behaviour>());

struct TriggerTest : ::testing::Test, PhysicsFixture {
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    ContactProbe* zoneProbe = nullptr;
    ContactProbe* moverProbe = nullptr;

    // A trigger box two units wide at the origin and a ball well outside it.
    void Build(bool moverIsTrigger = false) {
        LoadScene("triggers", [&, moverIsTrigger](engine::Runtime&) {
            zone = Object("zone", {0, 0, 0});
            Box(zone, {2, 2, 2}, true);
            zoneProbe = zone->AddComponent<ContactProbe>();
            mover = Object("mover", {10, 0, 0});
            Sphere(mover, 0.5f, moverIsTrigger);
            moverProbe = mover->AddComponent<ContactProbe>();
        });
    }
    void MoveTo(glm::vec3 p) {
        mover->transform()->SetPosition(p);
        Frames(3);  // several physics steps at the same place
    }
};

TEST_F(TriggerTest, EnterAndExitOncePerContactOnBothSides) {
    Build();
    MoveTo({5, 0, 0});
    EXPECT_TRUE(zoneProbe->events.empty());
    MoveTo({1.2f, 0, 0});  // overlapping the zone's face
    MoveTo({0, 0, 0});     // deep inside
    MoveTo({-1.2f, 0, 0});
    EXPECT_EQ(zoneProbe->events, (Events{"enter mover"}));
    EXPECT_EQ(moverProbe->events, (Events{"enter zone"}));
    MoveTo({-3, 0, 0});
    MoveTo({-6, 0, 0});
    EXPECT_EQ(zoneProbe->events, (Events{"enter mover", "exit mover"}));
    EXPECT_EQ(moverProbe->events, (Events{"enter zone", "exit zone"}));
    MoveTo({0, 0, 0});
    EXPECT_EQ(zoneProbe->events, (Events{"enter mover", "exit mover", "enter mover"}))
        << "a new contact enters again";
}

TEST_F(TriggerTest, AShapeChangedWhereItStandsBeginsAndEndsContacts) {
    struct Case {
        const char* name;
        std::function<void(TriggerTest&, bool reach)> change;
    };
    const Case cases[] = {
        {"the ball's radius",
         [](TriggerTest& t, bool reach) {
             t.mover->GetComponent<engine::SphereCollider>()->radius = reach ? 9.5f : 0.5f;
         }},
        {"the ball's centre",
         [](TriggerTest& t, bool reach) {
             t.mover->GetComponent<engine::SphereCollider>()->centre =
                 reach ? glm::vec3(-9, 0, 0) : glm::vec3(0);
         }},
        {"the zone's size",
         [](TriggerTest& t, bool reach) {
             t.zone->GetComponent<engine::BoxCollider>()->size = reach ? glm::vec3(20, 2, 2) : glm::vec3(2);
         }},
    };
    for (const Case& c : cases) {
        Build();
        Frames(3);
        c.change(*this, true);
        Frames(3);
        EXPECT_EQ(zoneProbe->events, (Events{"enter mover"})) << c.name;
        c.change(*this, false);
        Frames(3);
        EXPECT_EQ(zoneProbe->events, (Events{"enter mover", "exit mover"})) << c.name;
    }
}

TEST_F(TriggerTest, ContactIsReportedInThePhysicsStepNotBefore) {
    Build();
    runtime.time().SetFixedDeltaTime(0.1f);
    mover->transform()->SetPosition({0, 0, 0});
    Frames(1, 0.05f);  // no physics step in this frame yet
    EXPECT_TRUE(zoneProbe->events.empty());
    Frames(1, 0.05f);
    EXPECT_EQ(zoneProbe->events, (Events{"enter mover"}));
}

TEST_F(TriggerTest, ContactEndsWhenEitherSideIsSwitchedOffOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(TriggerTest&)> end;
        Events zoneHears;
    };
    const Case cases[] = {
        {"mover collider disabled",
         [](TriggerTest& t) { t.mover->GetComponent<engine::Collider>()->SetEnabled(false); },
         {"enter mover", "exit mover"}},
        {"mover deactivated",
         [](TriggerTest& t) { t.mover->SetActive(false); },
         {"enter mover", "exit mover"}},
        {"mover destroyed",
         [](TriggerTest& t) { t.runtime.Destroy(t.mover); },
         {"enter mover", "exit mover"}},
        {"zone collider disabled",
         [](TriggerTest& t) { t.zone->GetComponent<engine::Collider>()->SetEnabled(false); },
         {"enter mover", "exit mover"}},
    };
    for (const Case& c : cases) {
        Build();
        MoveTo({0, 0, 0});
        c.end(*this);
        Frames(1);
        EXPECT_EQ(zoneProbe->events, c.zoneHears) << c.name;
        Frames(5);
        EXPECT_EQ(zoneProbe->events, c.zoneHears) << c.name << ": nothing more afterwards";
        EXPECT_EQ(runtime.physics().triggerContactCount(), 0) << c.name;
    }
}

// An object keeps count of the behaviours that hear: one destroyed leaves the count true, so one
// added after it hears.
TEST_F(TriggerTest, AReceiverAddedAfterAnotherWasDestroyedHears) {
    Build();
    runtime.Destroy(zoneProbe);
    Frames(1);
    auto* late = zone->AddComponent<ContactProbe>();
    MoveTo({0, 0, 0});
    EXPECT_EQ(late->events, (Events{"enter mover"}));
}

TEST_F(TriggerTest, ReEnablingAColliderInsideStartsANewContact) {
    Build();
    MoveTo({0, 0, 0});
    auto* collider = mover->GetComponent<engine::Collider>();
    collider->SetEnabled(false);
    Frames(2);
    collider->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(zoneProbe->events, (Events{"enter mover", "exit mover", "enter mover"}));
}

TEST_F(TriggerTest, WhichPairsAreInContact) {
    struct Case {
        const char* name;
        bool zoneTrigger;
        bool moverTrigger;
        bool moverEnabled;
        bool contact;
    };
    const Case cases[] = {
        {"trigger and solid", true, false, true, true},
        {"trigger and trigger", true, true, true, true},
        {"two solids", false, false, true, false},
        {"disabled collider", true, false, false, false},
    };
    for (const Case& c : cases) {
        Build();
        zone->GetComponent<engine::Collider>()->isTrigger = c.zoneTrigger;
        mover->GetComponent<engine::Collider>()->isTrigger = c.moverTrigger;
        mover->GetComponent<engine::Collider>()->SetEnabled(c.moverEnabled);
        MoveTo({0.5f, 0, 0});
        EXPECT_EQ(!zoneProbe->events.empty(), c.contact) << c.name;
        EXPECT_EQ(!moverProbe->events.empty(), c.contact) << c.name;
    }
}

TEST_F(TriggerTest, BodyObjectHearsOfItsChildCollidersAndDisabledBehavioursHearNothing) {
    GameObject* child = nullptr;
    ContactProbe* bodyProbe = nullptr;
    ContactProbe* childProbe = nullptr;
    ContactProbe* asleep = nullptr;
    InheritedProbe* inherited = nullptr;
    LoadScene("body", [&](engine::Runtime&) {
        zone = Object("zone", {0, 0, 0});
        Box(zone, {2, 2, 2}, true);
        zoneProbe = zone->AddComponent<ContactProbe>();
        inherited = zone->AddComponent<InheritedProbe>();
        asleep = zone->AddComponent<ContactProbe>();
        asleep->SetEnabled(false);
        mover = Object("mover", {10, 0, 0});
        Body(mover, true);
        bodyProbe = mover->AddComponent<ContactProbe>();
        child = Object("part", {10, 0, 0}, mover);
        Sphere(child, 0.5f);
        childProbe = child->AddComponent<ContactProbe>();
    });
    MoveTo({0, 0, 0});
    EXPECT_EQ(bodyProbe->events, (Events{"enter zone"}));
    EXPECT_EQ(childProbe->events, (Events{"enter zone"}));
    EXPECT_EQ(zoneProbe->events, (Events{"enter part"})) << "the other side is the collider, not the body";
    EXPECT_EQ(inherited->events, zoneProbe->events);
    EXPECT_TRUE(asleep->events.empty());
}

TEST_F(TriggerTest, CollidersOfOneBodyOrOneObjectNeverTouchEachOther) {
    ContactProbe* probe = nullptr;
    LoadScene("self", [&](engine::Runtime&) {
        GameObject* root = Object("root", {0, 0, 0});
        Body(root, true);
        Box(root, {2, 2, 2}, true);
        Sphere(root, 1.0f);
        probe = root->AddComponent<ContactProbe>();
        GameObject* part = Object("part", {0, 0, 0}, root);
        Sphere(part, 1.0f);
    });
    Frames(5);
    EXPECT_TRUE(probe->events.empty());
}

TEST_F(TriggerTest, AFailingHookIsLoggedAndTheOtherReceiversStillHear) {
    struct Failing : engine::Behaviour {
        void OnTriggerEnter(engine::Collider&) override { throw engine::GameError("hook failed"); }
    };
    LoadScene("failing", [&](engine::Runtime&) {
        zone = Object("zone", {0, 0, 0});
        Box(zone, {2, 2, 2}, true);
        zone->AddComponent<Failing>();
        zoneProbe = zone->AddComponent<ContactProbe>();
        mover = Object("mover", {10, 0, 0});
        Sphere(mover, 0.5f);
        moverProbe = mover->AddComponent<ContactProbe>();
    });
    MoveTo({0, 0, 0});
    EXPECT_EQ(log.Count("hook failed"), 1);
    EXPECT_EQ(zoneProbe->events, (Events{"enter mover"}));
    EXPECT_EQ(moverProbe->events, (Events{"enter zone"}));
}

TEST_F(TriggerTest, AHookThatSwitchesOffTheOtherColliderEndsThatContactAtOnce) {
    // The zone turns the mover's collider off as soon as it enters.
    struct Switcher : engine::Behaviour {
        void OnTriggerEnter(engine::Collider& other) override { other.SetEnabled(false); }
    };
    Build();
    zone->AddComponent<Switcher>();
    MoveTo({0, 0, 0});
    EXPECT_EQ(zoneProbe->events, (Events{"enter mover", "exit mover"}));
    EXPECT_EQ(runtime.physics().triggerContactCount(), 0);
}

// A crowd of trigger balls walking through a field of trigger boxes, some switched off and on on
// the way: after every move each ball has heard exactly the boxes it overlaps enter, once each, and
// of every other box that it left, and no contact ended and began again on the way.
TEST_F(TriggerTest, ACrowdHearsExactlyTheContactsItsShapesMake) {
    struct Inside : engine::Behaviour {
        std::set<const engine::Collider*> now;
        std::map<const engine::Collider*, int> enters;
        int repeats = 0;
        void OnTriggerEnter(engine::Collider& other) override {
            ++enters[&other];
            repeats += !now.insert(&other).second;
        }
        void OnTriggerExit(engine::Collider& other) override { repeats += now.erase(&other) != 1; }
    };
    constexpr float kRadius = 0.45f;
    std::vector<engine::SphereCollider*> balls;
    std::vector<Inside*> heard;
    std::vector<engine::BoxCollider*> boxes;
    LoadScene("crowd", [&](engine::Runtime&) {
        for (int i = 0; i < 48; ++i) {
            GameObject* ball =
                Object("ball", {static_cast<float>(i % 6) * 1.1f, 0, static_cast<float>(i / 6) * 1.2f});
            balls.push_back(Sphere(ball, kRadius, true));
            heard.push_back(ball->AddComponent<Inside>());
        }
        for (int i = 0; i < 30; ++i) {
            GameObject* box = Object(
                "box", {static_cast<float>(i % 5) * 1.3f, 0, 14.0f + static_cast<float>(i / 5) * 2.1f});
            boxes.push_back(Box(box, {0.8f, 1, 0.8f}, true));
        }
    });
    engine::Random random(7);
    // Per ball and box: how often the box came to overlap the ball.
    std::vector<std::set<const engine::Collider*>> was(balls.size());
    std::vector<std::map<const engine::Collider*, int>> began(balls.size());
    const auto overlaps = [](const engine::SphereCollider& ball, const engine::BoxCollider& box) {
        const glm::vec3 c = ball.transform()->position(), b = box.transform()->position();
        const glm::vec3 d = glm::max(glm::abs(c - b) - box.size * 0.5f, glm::vec3(0.0f));
        return glm::dot(d, d) < kRadius * kRadius;
    };
    for (int move = 0; move < 150; ++move) {
        for (engine::SphereCollider* ball : balls) {
            const glm::vec3 p = ball->transform()->position();
            ball->transform()->SetPosition(
                p + glm::vec3(random.Range(-0.05f, 0.05f), 0, random.Range(0.05f, 0.2f)));
        }
        if (move % 5 == 0) {
            engine::Collider& c = *balls[static_cast<std::size_t>(random.Range(0, 48))];
            c.SetEnabled(!c.enabled());
        }
        Frames(2);
        for (std::size_t i = 0; i < balls.size(); ++i) {
            std::set<const engine::Collider*> truth;
            for (const engine::BoxCollider* box : boxes)
                if (balls[i]->enabled() && overlaps(*balls[i], *box)) truth.insert(box);
            std::set<const engine::Collider*> boxesHeard;
            for (const engine::Collider* c : heard[i]->now)
                if (std::find(boxes.begin(), boxes.end(), c) != boxes.end()) boxesHeard.insert(c);
            ASSERT_EQ(boxesHeard, truth) << "ball " << i << " after move " << move;
            ASSERT_EQ(heard[i]->repeats, 0) << "ball " << i;
            for (const engine::Collider* box : truth) began[i][box] += !was[i].contains(box);
            was[i] = truth;
            for (const engine::BoxCollider* box : boxes)
                ASSERT_EQ(heard[i]->enters[box], began[i][box]) << "ball " << i << " after move " << move;
        }
    }
}

}  // namespace
