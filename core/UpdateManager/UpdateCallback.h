#pragma once
// One entry of an update list: a parameterless callback and the identity it is stopped by, the same
// as an entry of an engine::Event (an object and one of its member functions, or a lambda's token).
#include "engine/Callback.h"

namespace Templates::UpdateManager {

using UpdateCallback = engine::Callback<>;

}  // namespace Templates::UpdateManager
