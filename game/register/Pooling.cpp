/*
 * Registers the pooling types: the pooler and the spawner as scene components, the pool and the
 * pool group as data assets.
 */
#include "game/register/Register.h"
#include "pooling/ObjectPooler.h"
#include "pooling/Pool.h"
#include "pooling/PoolGroup.h"
#include "pooling/Spawner.h"

namespace game {

void RegisterPooling(engine::TypeRegistry& types) {
    types.AddComponent<ObjectPooler>();
    types.AddComponent<Spawner>();
    types.AddAsset<Pool>();
    types.AddAsset<PoolGroup>();
}

}  // namespace game
