#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

using namespace test_support;
using engine::GameObject;

namespace {

using Events = std::vector<std::string>;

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
    LoadScene("body", [&](engine::Runtime&) {
        zone = Object("zone", {0, 0, 0});
        Box(zone, {2, 2, 2}, true);
        zoneProbe = zone->AddComponent<ContactProbe>();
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

}  // namespace
