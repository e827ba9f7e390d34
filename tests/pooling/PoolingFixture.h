#pragma once
// A pooler over pools whose templates are prefab files in a temporary assets folder; the wall
// clock is manual.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/AssetDatabase.h"
#include "pooling/ObjectPooler.h"
#include "support/RuntimeFixture.h"
#include "support/SourceTree.h"

namespace pooling_tests {

using testing_support::ErrorOf;

class PoolingFixture : public ::testing::Test, public testing_support::RuntimeFixture {
  protected:
    testing_support::ScratchDir scratch{"swell-pooling"};
    std::filesystem::path root = scratch.path();
    std::unique_ptr<engine::AssetDatabase> assets;
    std::vector<std::shared_ptr<Pool>> pools;
    std::vector<std::shared_ptr<PoolGroup>> groups;

    PoolingFixture() {
        std::filesystem::create_directories(root / "prefabs");
        assets = std::make_unique<engine::AssetDatabase>(root);
    }

    // A pool whose template is a prefab file holding one object named `name`.
    std::shared_ptr<Pool> MakePool(const std::string& name, const std::string& extra = "") {
        std::ofstream(root / "prefabs" / (name + ".json")) << R"({"name": ")" << name << '"' << extra << "}";
        auto pool = std::make_shared<Pool>();
        pool->templateObject = assets->LoadPrefab(name);
        pools.push_back(pool);
        return pool;
    }
    std::shared_ptr<PoolGroup> MakeGroup(const std::string& tag,
                                         std::vector<std::pair<int, std::shared_ptr<Pool>>> members) {
        auto group = std::make_shared<PoolGroup>();
        group->groupTag = tag;
        for (auto& [weight, pool] : members) group->poolsInGroup.push_back({weight, pool});
        groups.push_back(group);
        return group;
    }

    // A scene with the pooler over `pools` and `groups`; loading it again makes a new pooler.
    void LoadScene(const std::string& name = "Pooled") {
        RuntimeFixture::LoadScene(name, [this](engine::Runtime& rt) {
            auto* pooler = rt.CreateGameObject("Pooler")->AddComponent<ObjectPooler>();
            pooler->pools = pools;
            pooler->poolGroups = groups;
        });
        runtime.Step(0);
    }
    ObjectPooler& pooler() { return ObjectPooler::Instance(); }
};

}  // namespace pooling_tests
