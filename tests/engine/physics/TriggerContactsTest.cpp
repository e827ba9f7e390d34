// The table of standing trigger contacts through long runs of contacts beginning and ending in a
// mixed order, held against a plain set: every pair is found exactly while it stands, and each
// collider's own list ends exactly its contacts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerContacts.h"

namespace {

using engine::Collider;
using engine::physics::TriggerContact;
using engine::physics::TriggerContacts;
using Pair = std::pair<int, int>;  // collider numbers, lower first

struct TriggerContactsTest : ::testing::Test {
    std::vector<std::unique_ptr<engine::SphereCollider>> colliders;
    TriggerContacts contacts;
    std::set<Pair> expected;
    std::uint32_t seed = 12345;

    void SetUp() override {
        for (int i = 0; i < 24; ++i) colliders.push_back(std::make_unique<engine::SphereCollider>());
    }
    int Next(int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
    }
    Collider& At(int i) { return *colliders[static_cast<std::size_t>(i)]; }
    int NumberOf(const Collider* c) const {
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i].get() == c) return static_cast<int>(i);
        return -1;
    }
    Pair PairOf(const TriggerContact& contact) const {
        const int a = NumberOf(contact.a), b = NumberOf(contact.b);
        return {std::min(a, b), std::max(a, b)};
    }
    void ExpectSame() {
        ASSERT_EQ(contacts.size(), expected.size());
        for (int a = 0; a < static_cast<int>(colliders.size()); ++a)
            for (int b = a + 1; b < static_cast<int>(colliders.size()); ++b) {
                const bool stands = expected.count({a, b}) > 0;
                ASSERT_EQ(contacts.Find(At(a), At(b)) != nullptr, stands) << a << "-" << b;
                ASSERT_EQ(contacts.Find(At(b), At(a)) != nullptr, stands) << b << "-" << a;
            }
    }
    // What ending every contact of one collider removes, as the world does when it goes.
    std::set<Pair> EndAllOf(int i) {
        std::set<Pair> ended;
        while (TriggerContact* contact = contacts.FirstOf(At(i))) {
            ended.insert(PairOf(*contact));
            contacts.Remove(*contact);
        }
        return ended;
    }
};

TEST_F(TriggerContactsTest, PairsBeginAndEndInAnyOrderAndEveryListStaysExact) {
    for (int round = 0; round < 3000; ++round) {
        const int a = Next(24), b = Next(24);
        if (a == b) continue;
        const Pair key{std::min(a, b), std::max(a, b)};
        if (expected.count(key)) {
            contacts.Remove(*contacts.Find(At(a), At(b)));
            expected.erase(key);
        } else {
            TriggerContact& added = contacts.Add(At(a), At(b));
            EXPECT_EQ(added.a, &At(a));
            EXPECT_EQ(added.b, &At(b));
            expected.insert(key);
        }
        if (round % 97 == 0) ExpectSame();
    }
    ExpectSame();
    for (int i = 0; i < 24; i += 5) {
        std::set<Pair> own;
        for (const Pair& p : expected)
            if (p.first == i || p.second == i) own.insert(p);
        EXPECT_EQ(EndAllOf(i), own) << "collider " << i;
        for (const Pair& p : own) expected.erase(p);
        ExpectSame();
    }
}

TEST_F(TriggerContactsTest, EachContactIsVisitedOnceWhileVisitsRemoveSome) {
    for (int a = 0; a < 24; ++a)
        for (int b = a + 1; b < 24; b += 3) {
            contacts.Add(At(a), At(b)).seenInStep = static_cast<std::uint32_t>((a + b) % 2);
            expected.insert({a, b});
        }
    const std::size_t before = expected.size();
    std::multiset<Pair> visited;
    contacts.ForEach([&](TriggerContact& contact) {
        visited.insert(PairOf(contact));
        if (contact.seenInStep == 0) {
            expected.erase(PairOf(contact));
            contacts.Remove(contact);
        }
    });
    EXPECT_EQ(visited.size(), before);
    EXPECT_EQ(std::set<Pair>(visited.begin(), visited.end()).size(), before) << "none twice";
    ExpectSame();
    for (int i = 0; i < 24; ++i) {
        std::set<Pair> own;
        for (const Pair& p : expected)
            if (p.first == i || p.second == i) own.insert(p);
        EXPECT_EQ(EndAllOf(i), own) << "collider " << i;
        for (const Pair& p : own) expected.erase(p);
    }
    EXPECT_EQ(contacts.size(), 0u);
}

}  // namespace
