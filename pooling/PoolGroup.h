#pragma once
// Pools grouped under one tag; a group hands out an object from one of them, evenly or by weight.
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/serialize/ReadContext.h"
#include "pooling/WeightedPool.h"

class PoolGroup : public engine::Asset {
  public:
    std::string groupTag;
    std::vector<WeightedPool> poolsInGroup;
    // The members' weights summed at initialisation.
    int totalWeight = 0;

    template <class V>
    void Fields(V& v) {
        v("groupTag", groupTag);
        v("poolsInGroup", poolsInGroup);
    }

    // Every member names a pool and has a weight of 0 or more.
    void CheckContent(engine::ReadContext& context) const;

    void CalculateTotalWeight() {
        totalWeight = 0;
        for (const WeightedPool& member : poolsInGroup) totalWeight += member.weight;
    }
};
