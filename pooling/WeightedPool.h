#pragma once
// A member of a pool group with its relative chance.
#include <memory>

#include "pooling/Pool.h"

struct WeightedPool {
    int weight = 0;
    std::shared_ptr<Pool> pool;

    template <class V>
    void Fields(V& v) {
        v("weight", weight);
        v("pool", pool);
    }
};
