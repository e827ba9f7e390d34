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

namespace test_support {

class PoolingFixture : public ::testing::Test, public RuntimeFixture {
  protected:
    ScratchDir scratch_{"swell-pooling"};
    std::filesystem::path root_ = scratch_.path();
    std::unique_ptr<engine::AssetDatabase> assets_;
    std::vector<std::shared_ptr<Pool>> pools_;
    std::vector<std::shared_ptr<PoolGroup>> groups_;

    PoolingFixture() {
        std::filesystem::create_directories(root_ / "prefabs");
        assets_ = std::make_unique<engine::AssetDatabase>(root_);
    }

    // A pool whose template is a prefab file holding one object named `name`.
    std::shared_ptr<Pool> MakePool(const std::string& name, const std::string& extra = "") {
        std::ofstream(root_ / "prefabs" / (name + ".json")) << R"({"name": ")" << name << '"' << extra << "}";
        auto pool = std::make_shared<Pool>();
        pool->templateObject = assets_->LoadPrefab(name);
        pools_.push_back(pool);
        return pool;
    }
    std::shared_ptr<PoolGroup> MakeGroup(const std::string& tag,
                                         std::vector<std::pair<int, std::shared_ptr<Pool>>> members) {
        auto group = std::make_shared<PoolGroup>();
        group->groupTag = tag;
        for (auto& [weight, pool] : members) group->poolsInGroup.push_back({weight, pool});
        groups_.push_back(group);
        return group;
    }

    // A scene with the pooler over `pools` and `groups`; loading it again makes a new pooler.
    void LoadScene(const std::string& name = "Pooled") {
        RuntimeFixture::LoadScene(name, [this](engine::Runtime& rt) {
            auto* pooler = rt.CreateGameObject("Pooler")->AddComponent<ObjectPooler>();
            pooler->pools = pools_;
            pooler->poolGroups = groups_;
        });
        runtime.Step(0);
    }
    ObjectPooler& pooler() { return ObjectPooler::Instance(); }
};

}  // namespace test_support
