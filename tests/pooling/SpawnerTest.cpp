/*
 * Runs the spawner over five pools and one group, and checks what it spawns, when and where.
 * LoadDemo builds the scene, RunFor steps the game clock and collects the spawner's log lines with
 * their times, and Spawned gathers the objects from the pools' containers. Changes to pools_ must
 * come before LoadDemo, which hands the list to the pooler.
 */
#include "PoolingFixture.h"
#include "pooling/Spawner.h"

using namespace test_support;

namespace {

class SpawnerTest : public PoolingFixture {
  protected:
    void SetUp() override {
        // The order counts: the two cubes at index 3 and 4 form the group.
        for (const char* name : {"1", "2", "3", "RedCube", "BlueCube"}) MakePool(name);
        MakeGroup("cubes", {{1, pools_[3]}, {1, pools_[4]}});
    }
    // Unlike the fixture's LoadScene, this runs no frame, so RunFor sees the spawner's first one.
    void LoadDemo() {
        RuntimeFixture::LoadScene("Demo", [this](engine::Runtime& rt) {
            auto* pooler = rt.CreateGameObject("Pooler")->AddComponent<ObjectPooler>();
            pooler->pools = pools_;
            pooler->poolGroups = groups_;
            engine::GameObject* spawner = rt.CreateGameObject("Spawner");
            // A depth other than 0 shows that spawned objects take their z from the spawner.
            spawner->transform()->SetPosition({0, 0, 5});
            spawner->AddComponent<Spawner>();
        });
    }
    // The spawn lines with the game time they were logged at, in steps of 0.05 s.
    std::vector<std::pair<double, std::string>> RunFor(double seconds) {
        std::vector<std::pair<double, std::string>> lines;
        std::size_t seen = log.lines.size();
        // The limit is a point on the game clock and not a length of time from the call. The small
        // margin keeps rounding in the summed steps from adding a frame.
        while (runtime.time().time() < seconds - 1e-6) {
            Frames(1, 0.05f);
            // Lines get the time at the end of their frame, so they can be up to one step of 0.05
            // s late; the test allows 0.051.
            for (; seen < log.lines.size(); ++seen)
                if (log.lines[seen].text.rfind("Spawned", 0) == 0)
                    lines.emplace_back(runtime.time().time(), log.lines[seen].text);
        }
        return lines;
    }
    // A pool that hasn't spawned yet has no container and is passed over.
    std::vector<engine::GameObject*> Spawned() {
        std::vector<engine::GameObject*> all;
        for (const auto& pool : pools_)
            if (pool->parent)
                for (int i = 0; i < pool->parent->childCount(); ++i)
                    all.push_back(pool->parent->GetChild(i)->gameObject());
        return all;
    }
};

TEST_F(SpawnerTest, OneCycleTakesTwoAndAHalfSecondsAndSpawnsSixObjectsInTheSpawnersPlane) {
    LoadDemo();
    const auto lines = RunFor(3.01);
    // Five lines stand for seven objects, because the three random ones share a line. Running to
    // 3.01 makes sure the spawn at 3.0 is included.
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<std::pair<double, std::string>> expected = {
        {0.5, "Spawned concrete object 1!"}, {1.0, "Spawned concrete object 2!"},
        {1.5, "Spawned concrete object 3!"}, {2.5, "Spawned three random objects from group cubes!"},
        {3.0, "Spawned concrete object 1!"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].first, expected[i].first, 0.051) << i;
        EXPECT_EQ(lines[i].second, expected[i].second) << i;
    }
    const auto spawned = Spawned();
    EXPECT_EQ(spawned.size(), 7u);  // six in the first cycle, one of the next
    for (engine::GameObject* o : spawned) {
        const glm::vec3 p = o->transform()->position();
        EXPECT_FLOAT_EQ(p.z, 5);
        EXPECT_GE(p.y, -6);
        EXPECT_LE(p.y, 4);
        EXPECT_GE(p.x, -3);
        EXPECT_LE(p.x, 2);
    }
}

TEST_F(SpawnerTest, AMissingPoolStopsTheCycleWithThePoolersError) {
    // The group already holds its own pointers to the cube pools, so the shifted indices don't
    // affect it.
    pools_.erase(pools_.begin() + 1);  // no pool "2"
    LoadDemo();
    // Five seconds would be enough for two whole cycles, so a single line shows that the spawner
    // has stopped for good.
    const auto lines = RunFor(5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "Spawned concrete object 1!");
    const auto errors = Errors();
    // First comes the pooler's own report, then the failed lookup that ended the cycle.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Threse is no pool with pooltag == 2");
    EXPECT_NE(errors[1].find("The given key '2' was not present in the dictionary."), std::string::npos)
        << errors[1];
}

}  // namespace
