/*
 * Formats the counter's state as one warning line.
 */
#include "core/EntitySystem/Test/UpdateCounter.h"

#include <string>

#include "engine/Log.h"

namespace Templates::EntitySystem::Test {

void UpdateCounter::SetLog(int priority) const {
    // The count includes the current pass only if this counter was updated before the caller.
    engine::Log::Warning("Priority UpdateCounter = " + std::to_string(Priority()) + ", Priority LogCall = " +
                         std::to_string(priority) + ", Count updates = " + std::to_string(_countUpdates));
}

}  // namespace Templates::EntitySystem::Test
