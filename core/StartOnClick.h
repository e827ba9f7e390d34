#pragma once
// Starts the level on the first tap, once: the object deactivates itself after raising the start.
#include "engine/Behaviour.h"

namespace Templates {

class StartOnClick : public engine::Behaviour {
  public:
    void Update() override;
};

}  // namespace Templates
