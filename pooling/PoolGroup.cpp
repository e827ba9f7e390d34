/*
 * Checks each group member for a pool and a weight of 0 or more, entering its index and field as
 * steps before a failure.
 */
#include "pooling/PoolGroup.h"

void PoolGroup::CheckContent(engine::ReadContext& context) const {
    engine::ReadContext::Step list(context, "poolsInGroup");
    for (std::size_t i = 0; i < poolsInGroup.size(); ++i) {
        engine::ReadContext::Step member(context, i);
        if (!poolsInGroup[i].pool) {
            engine::ReadContext::Step field(context, "pool");
            context.Fail("a group member needs a pool");
        }
        // Zero passes and adds nothing to the total weight.
        if (poolsInGroup[i].weight < 0) {
            engine::ReadContext::Step field(context, "weight");
            context.Fail("a weight is 0 or more");
        }
    }
}
