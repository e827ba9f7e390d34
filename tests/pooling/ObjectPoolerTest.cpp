/*
 * Checks how the pooler creates, places, reuses and takes back objects, and how it picks from
 * groups and reports unknown tags. Each test makes its pools and groups first and then calls
 * LoadScene, which hands them to a new pooler. Objects go out through the spawn calls and come
 * back through ReturnObject, a delayed return or the pool's auto return, and wait in the pool's
 * poolQueue until the next spawn. Tests keep the Pool pointers to look into that queue directly.
 */
#include <map>

#include "PoolingFixture.h"

using namespace test_support;

namespace {

class ObjectPoolerTest : public PoolingFixture {};

TEST_F(ObjectPoolerTest, TheFirstSpawnMakesTheContainerAndACopyNamedLikeTheTemplate) {
    // The extra text is pasted into the prefab's JSON right after the name, hence the leading
    // comma.
    MakePool("CoinUI", R"(, "position": [1, 2, 3], "active": true)");
    LoadScene();
    engine::GameObject* coin = pooler().SpawnObject("CoinUI");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "CoinUI");
    EXPECT_TRUE(coin->activeInHierarchy());
    ASSERT_NE(coin->parent(), nullptr);
    EXPECT_EQ(coin->parent()->name(), "CoinUIPool");
    // The chain is pooler, then CoinUIPool, then the copy.
    EXPECT_EQ(coin->parent()->parent(), pooler().gameObject());
    EXPECT_EQ(coin->transform()->localPosition(), glm::vec3(1, 2, 3));
    // MakePool sets no tag; the pooler has taken it from the template's name.
    EXPECT_EQ(pools_[0]->poolTag, "CoinUI");
    // A second copy goes into the same container.
    EXPECT_EQ(pooler().SpawnObject("CoinUI")->parent(), coin->parent());
}

TEST_F(ObjectPoolerTest, ReturnedObjectsAreReusedOldestFirstAndQueuedOnce) {
    auto coins = MakePool("Coin");
    auto gems = MakePool("Gem");
    LoadScene();
    engine::GameObject* a = pooler().SpawnObject("Coin");
    engine::GameObject* b = pooler().SpawnObject("Coin");
    pooler().ReturnObject(b, "Coin");
    pooler().ReturnObject(a, "Coin");
    // b is already waiting, so this third return adds nothing: the queue stays b, a with the size
    // 2.
    pooler().ReturnObject(b, "Coin");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(coins->poolQueue.size(), 2u);

    EXPECT_EQ(pooler().SpawnObject("Coin"), b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(pooler().SpawnObject("Coin"), a);
    EXPECT_NE(pooler().SpawnObject("Coin"), b);  // the queue is empty again: a new copy

    // Returned under another pool's tag, it belongs to that pool now.
    pooler().ReturnObject(a, "Gem");
    EXPECT_EQ(gems->poolQueue.size(), 1u);
    EXPECT_EQ(pooler().SpawnObject("Gem"), a);
}

TEST_F(ObjectPoolerTest, PlacedFormsSetTheWorldPose) {
    MakePool("Coin");
    // With a single member the two random forms can only pick Coin, so all three calls can be held
    // to the same pose.
    MakeGroup("all", {{1, pools_[0]}});
    LoadScene();
    // Moving the pooler sets local and world positions apart: a local (1, 2, 3) would lie at (11,
    // 2, 3) in the world and fail the check.
    pooler().transform()->SetPosition({10, 0, 0});
    const glm::quat turned = engine::EulerToQuat({0, 90, 0});
    for (engine::GameObject* o : {pooler().SpawnObject("Coin", {1, 2, 3}, turned),
                                  pooler().SpawnRandomObject("all", {1, 2, 3}, turned),
                                  pooler().SpawnWeightedRandomObject("all", {1, 2, 3}, turned)}) {
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(glm::distance(o->transform()->position(), glm::vec3(1, 2, 3)), 0, 1e-5);
        // The dot product of two unit quaternions is 1 when they are the same rotation.
        EXPECT_NEAR(glm::dot(o->transform()->rotation(), turned), 1, 1e-5);
    }
}

// Which member each r picks: r is drawn by the runtime's generator, so seed it and draw the same
// number with a twin generator to know what r was.
std::map<int, std::string> PickByR(ObjectPooler& pooler, engine::Runtime& runtime, const std::string& group,
                                   int totalWeight) {
    std::map<int, std::string> picks;
    // Stops once each r from 0 to totalWeight has turned up, or when the seeds run out; a missing
    // r then shows as a difference from the expected map.
    for (std::uint64_t seed = 1; seed < 200 && static_cast<int>(picks.size()) < totalWeight + 1; ++seed) {
        engine::Random twin(seed);
        // The upper bound is exclusive, so a total of 4 gives r from 0 to 4, which is five values
        // and not four.
        const int r = twin.Range(0, totalWeight + 1);
        // Must come right before the spawn: any other draw in between would put the generator out
        // of step with the twin.
        runtime.random().Seed(seed);
        engine::GameObject* picked = pooler.SpawnWeightedRandomObject(group);
        picks[r] = picked ? picked->name() : "none";
    }
    return picks;
}

TEST_F(ObjectPoolerTest, AWeightedPickFavoursTheFirstMemberByOne) {
    struct Case {
        std::vector<int> weights;
        std::map<int, std::string> picks;
    };
    // A member is picked when r is at most the sum of the weights up to and including its own.
    // Weights 1 and 3 have the sums 1 and 4, so A gets 0 and 1, and B gets 2 to 4. With 2, 0, 1
    // the sums are 2, 2, 3: B is never reached and C gets only 3. With 0 and 0, r can only be 0,
    // which goes to A.
    const Case cases[] = {
        {{1, 3}, {{0, "A"}, {1, "A"}, {2, "B"}, {3, "B"}, {4, "B"}}},
        {{0, 0}, {{0, "A"}}},
        {{2, 0, 1}, {{0, "A"}, {1, "A"}, {2, "A"}, {3, "C"}}},
    };
    MakePool("A");
    MakePool("B");
    MakePool("C");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::pair<int, std::shared_ptr<Pool>>> members;
        for (std::size_t m = 0; m < cases[i].weights.size(); ++m)
            members.push_back({cases[i].weights[m], pools_[m]});
        MakeGroup("g" + std::to_string(i), members);
    }
    LoadScene();
    // totalWeight is read below before anything has been spawned, so the pooler is initialised by
    // hand first.
    pooler().InitializePooler();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int total = groups_[i]->totalWeight;
        EXPECT_EQ(PickByR(pooler(), runtime, "g" + std::to_string(i), total), cases[i].picks) << i;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectPoolerTest, AWeightedPickThatFindsNoMemberGivesNone) {
    MakePool("A");
    MakeGroup("empty", {});
    // The sum is -1, which even r = 0 exceeds, so no member fits. The number in the logged line is
    // not that sum: it is 1 here and 0 for the empty group.
    MakeGroup("negative", {{-1, pools_[0]}});
    LoadScene();
    // A weighted pick without a result logs an error and returns null instead of raising, so
    // callers have to check for null.
    EXPECT_EQ(pooler().SpawnWeightedRandomObject("empty"), nullptr);
    EXPECT_EQ(pooler().SpawnWeightedRandomObject("empty", {1, 1, 1}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(pooler().SpawnWeightedRandomObject("negative"), nullptr);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Return null with 0 weight. Maybe weight are not assigned.",
                                        "Return null with 0 weight. Maybe weight are not assigned.",
                                        "Return null with 1 weight. Maybe weight are not assigned."}));
    // The even pick has nothing to choose from at all.
    EXPECT_NE(ErrorOf([&] { pooler().SpawnRandomObject("empty"); }), "");
}

TEST_F(ObjectPoolerTest, AnEvenPickIgnoresTheWeights) {
    MakePool("A");
    MakePool("B");
    // By weight, A would come up only for r = 0 out of 101 values.
    MakeGroup("g", {{0, pools_[0]}, {100, pools_[1]}});
    LoadScene();
    std::map<std::string, int> counts;
    for (int i = 0; i < 200; ++i) ++counts[pooler().SpawnRandomObject("g")->name()];
    // An even pick gives each about 100 of the 200 spawns; the bound of 60 leaves wide room for
    // chance.
    EXPECT_GT(counts["A"], 60);
    EXPECT_GT(counts["B"], 60);
}

TEST_F(ObjectPoolerTest, UnregisteredTagsAreReportedAndFail) {
    MakePool("A");
    LoadScene();
    engine::GameObject* a = pooler().SpawnObject("A");
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string line;
    };
    const Case cases[] = {
        {"spawn", [&] { pooler().SpawnObject("B"); }, "Threse is no pool with pooltag == B"},
        {"return", [&] { pooler().ReturnObject(a, "B"); }, "Threse is no pool with pooltag == B"},
        {"random", [&] { pooler().SpawnRandomObject("cubes"); },
         "Threse is no poolgroup with grouptag == cubes"},
        {"weighted", [&] { pooler().SpawnWeightedRandomObject("cubes"); },
         "Threse is no poolgroup with grouptag == cubes"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the check below proves that a call logs exactly one line as
        // well as raising.
        log.Clear();
        EXPECT_NE(ErrorOf(c.call), "") << c.what;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.line}) << c.what;
    }
    // The failed return under tag B has neither switched the object off nor queued it in its own
    // pool.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(pools_[0]->poolQueue.empty());

    // A delayed return reports the tag twice, then fails on the main thread without reaching anyone.
    log.Clear();
    pooler().DelayedReturnObject(a, "B", 0.1f);
    Frames(10);
    const auto errors = Errors();
    // The third entry is the failure itself, logged because no caller is left to catch it.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Threse is no pool with pooltag == B");
    EXPECT_EQ(errors[1], "Threse is no pool with pooltag == B");
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(ObjectPoolerTest, ARepeatedTagStopsInitialisationThere) {
    MakePool("A");
    // The same pool is listed twice, giving the order A, A, C. Initialisation raises at the second
    // A and doesn't get to C.
    pools_.push_back(pools_[0]);
    MakePool("C");
    LoadScene();
    EXPECT_EQ(ErrorOf([&] { pooler().InitializePooler(); }),
              "An item with the same key has already been added. Key: A");
    EXPECT_FALSE(pooler().PoolsDictionary().contains("C"));
}

TEST_F(ObjectPoolerTest, AutoReturnRunsOnTheWallClockEvenWithTheGameClockPaused) {
    auto pool = MakePool("Puff");
    pool->autoReturn = true;
    LoadScene();
    runtime.time().SetTimeScale(0);
    engine::GameObject* puff = pooler().SpawnObject("Puff");
    // One tick short of the default delay: the object is still out after 999 and goes back at
    // 1000. Step(0) only gives the runtime a frame to notice, without moving game time.
    clock.Advance(999);
    runtime.Step(0);
    EXPECT_TRUE(puff->activeSelf());
    clock.Advance(1);
    runtime.Step(0);
    EXPECT_FALSE(puff->activeSelf());
    EXPECT_EQ(pool->poolQueue.size(), 1u);
}

TEST_F(ObjectPoolerTest, ADelayedReturnOfADestroyedObjectIsSkippedSilently) {
    auto pool = MakePool("Coin");
    LoadScene();
    engine::GameObject* coin = pooler().SpawnObject("Coin");
    pooler().DelayedReturnObject(coin, "Coin", 0.5f);
    // Destroyed while the return is still pending; the 60 frames then run past the half second.
    runtime.Destroy(coin);
    Frames(60);
    EXPECT_TRUE(pool->poolQueue.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectPoolerTest, TheNextScenesPoolerStartsTheSharedPoolsAfresh) {
    auto pool = MakePool("Coin");
    LoadScene("First");
    engine::GameObject* coin = pooler().SpawnObject("Coin");
    // Leaves the copy waiting in the queue when the first scene ends, so the second pooler has to
    // drop it and not hand it out.
    pooler().ReturnObject(coin, "Coin");
    LoadScene("Second");  // the copies and their container go with the first scene
    // The Pool object is held by the fixture and outlives the scene, so its container reference
    // must have been let go.
    EXPECT_FALSE(pool->parent);
    engine::GameObject* fresh = pooler().SpawnObject("Coin");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(fresh->parent()->name(), "CoinPool");
    EXPECT_EQ(fresh->parent()->parent(), pooler().gameObject());
}

TEST_F(ObjectPoolerTest, IdleObjectsDestroyedMeanwhileAreNeverHandedOut) {
    auto pool = MakePool("Coin");
    LoadScene();
    engine::GameObject* a = pooler().SpawnObject("Coin");
    engine::GameObject* b = pooler().SpawnObject("Coin");
    pooler().ReturnObject(a, "Coin");
    pooler().ReturnObject(b, "Coin");
    // a is at the front of the queue, so the next spawn has to pass over it to reach b. After that
    // the queue is empty and the third spawn makes a new copy.
    runtime.Destroy(a);
    Frames(1);
    EXPECT_EQ(pooler().SpawnObject("Coin"), b);
    engine::GameObject* c = pooler().SpawnObject("Coin");
    EXPECT_NE(c, nullptr);
    EXPECT_NE(c, b);
}

}  // namespace
