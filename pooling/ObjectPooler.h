#pragma once
// Hands out copies of template objects by pool tag, or from a group of pools by group tag, and takes
// them back for reuse. A pool grows on demand without limit; the oldest returned object goes out first.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/serialize/ReadContext.h"
#include "pooling/Pool.h"
#include "pooling/PoolGroup.h"
#include "pooling/PoolerSingleton.h"

class ObjectPooler : public ObjectPoolerSingleton::PoolerSingleton<ObjectPooler> {
  public:
    std::vector<std::shared_ptr<Pool>> pools;
    std::vector<std::shared_ptr<PoolGroup>> poolGroups;

    template <class V>
    void Fields(V& v) {
        v("pools", pools);
        v("poolGroups", poolGroups);
    }

    // Pool tags and group tags are each unique, as the dictionaries built from them need.
    void CheckContent(engine::ReadContext& context) const;

    // Built on first use: the single pools, then the groups.
    const std::unordered_map<std::string, std::shared_ptr<Pool>>& PoolsDictionary();
    const std::unordered_map<std::string, std::shared_ptr<PoolGroup>>& PoolGroupsDictionary();
    const std::unordered_map<std::string, std::vector<std::string>>& GroupTagToHisPoolTagsDictionary();

    void InitializePooler();
    void InitializeSingleObjectPools();
    void InitializeObjectPoolGroups();

    engine::GameObject* SpawnObject(const std::string& poolTag);
    engine::GameObject* SpawnObject(const std::string& poolTag, glm::vec3 position, glm::quat rotation);
    // Every member equally likely, whatever its weight.
    engine::GameObject* SpawnRandomObject(const std::string& groupTag);
    engine::GameObject* SpawnRandomObject(const std::string& groupTag, glm::vec3 position,
                                          glm::quat rotation);
    // A member by weight; none when the weights pick nobody.
    engine::GameObject* SpawnWeightedRandomObject(const std::string& groupTag);
    engine::GameObject* SpawnWeightedRandomObject(const std::string& groupTag, glm::vec3 position,
                                                  glm::quat rotation);

    void ReturnObject(engine::GameObject* toReturn, const std::string& poolTag);
    // Returns the object after `delay` seconds of wall clock, unless it has been destroyed by then.
    void DelayedReturnObject(engine::GameObject* toReturn, const std::string& poolTag, float delay);

    // Only report: an error line when the tag is not registered.
    void TryFindPoolTag(const std::string& poolTag);
    void TryFindGroupTag(const std::string& groupTag);

  private:
    void EnsureInitialized();
    Pool& RegisteredPool(const std::string& poolTag);
    PoolGroup& RegisteredGroup(const std::string& groupTag);
    engine::GameObject* MakeCopy(Pool& pool, const std::string& poolTag);
    static engine::GameObject* Place(engine::GameObject* object, glm::vec3 position, glm::quat rotation);

    std::optional<std::unordered_map<std::string, std::shared_ptr<Pool>>> poolsDictionary_;
    std::optional<std::unordered_map<std::string, std::shared_ptr<PoolGroup>>> poolGroupsDictionary_;
    std::optional<std::unordered_map<std::string, std::vector<std::string>>> groupTagToHisPoolTagsDictionary_;
};
