// The demo scene as the game ships it, read from assets/scenes/PoolerDemo.json.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/serialize/AssetDatabase.h"
#include "pooling/ObjectPooler.h"
#include "pooling/Spawner.h"
#include "support/RuntimeFixture.h"
#include "support/SourceTree.h"

namespace {

struct PoolerDemoSceneTest : ::testing::Test, test_support::RuntimeFixture {};

TEST_F(PoolerDemoSceneTest, CyclesThroughTheFourSpawnStepsAndReusesItsObjects) {
    engine::TypeRegistry& types = engine::Types();
    types.AddComponent<ObjectPooler>();
    types.AddComponent<Spawner>();
    types.AddAsset<Pool>();
    types.AddAsset<PoolGroup>();
    types.AddComponent<engine::Camera>();
    types.AddComponent<engine::ModelRenderer>();

    engine::AssetDatabase assets(test_support::AssetsDir());
    runtime.scenes().Add("PoolerDemo", [&](engine::Runtime& rt, engine::Scene& scene) {
        assets.BuildScene("PoolerDemo", rt, scene);
    });
    runtime.LoadSceneNow("PoolerDemo");
    Frames(600);

    std::vector<std::string> spawns;
    for (const auto& line : log.lines) {
        ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;
        if (line.text.rfind("Spawned", 0) == 0) spawns.push_back(line.text);
    }
    const std::vector<std::string> cycle = {"Spawned concrete object 1!", "Spawned concrete object 2!",
                                            "Spawned concrete object 3!",
                                            "Spawned three random objects from group cubes!"};
    ASSERT_GE(spawns.size(), 3 * cycle.size());  // 10 s: almost four cycles of 2.5 s after the first 0.5 s
    for (std::size_t i = 0; i < spawns.size(); ++i) EXPECT_EQ(spawns[i], cycle[i % cycle.size()]) << i;

    // Every pool takes its objects back by itself, so a handful of copies serves the whole run.
    std::size_t copies = 0;
    for (const auto& pool : ObjectPooler::Instance().pools)
        copies += pool->parent ? pool->parent->childCount() : 0;
    EXPECT_GT(copies, 5u);
    EXPECT_LT(copies, 20u);
}

}  // namespace
