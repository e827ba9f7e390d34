/*
 * Delegates to LoadLastLevel, which loads nothing when the level list is empty.
 */
#include "core/Preloader.h"

namespace Templates {

void Preloader::Start() {
    levelManager->LoadLastLevel();
}

}  // namespace Templates
