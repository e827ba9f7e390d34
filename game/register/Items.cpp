#include "game/register/Register.h"

namespace game {

// One line per component or data-asset type of this subsystem (see Register.h).
void RegisterItems(engine::TypeRegistry& /*types*/) {}

}  // namespace game
