#pragma once
// Pools grouped under one tag; a group hands out an object from one of them, evenly or by weight.
#include <string>
#include <vector>

#include "engine/Asset.h"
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

    void CalculateTotalWeight() {
        totalWeight = 0;
        for (const WeightedPool& member : poolsInGroup) totalWeight += member.weight;
    }
};
