/*
 * Makes the content check fail for a level list without entries.
 */
#include "core/LevelsQueue.h"

namespace Templates {

void LevelsQueue::CheckContent(engine::ReadContext& context) const {
    engine::ReadContext::Step list(context, "levels");
    if (levels.empty()) context.Fail("the level list is empty");
}

}  // namespace Templates
