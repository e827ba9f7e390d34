/*
 * Awake hands the target frame rate to the runtime, if locked.
 */
#include "core/UpdateManager/UpdateManager.h"

namespace Templates::UpdateManager {

void UpdateManager::Awake() {
    if (lockFrameRate) runtime().time().SetTargetFrameRate(targetFrameRate);
}

}  // namespace Templates::UpdateManager
