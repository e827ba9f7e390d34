#include "core/Preloader.h"

#include "engine/Log.h"

namespace Templates {

void Preloader::Start() {
    if (!levelManager) {
        engine::Log::Error("Preloader has no level manager: no level is loaded.");
        return;
    }
    levelManager->LoadLastLevel();
}

}  // namespace Templates
