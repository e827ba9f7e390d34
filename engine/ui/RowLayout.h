#pragma once
// Spreads the active children of a UI rectangle evenly along its width, each centred in an equal
// share of it and keeping its own size, in child order from the left. Laid out after each frame's
// updates, before drawing.
#include "engine/Behaviour.h"

namespace engine::ui {

class RowLayout : public Behaviour {
  public:
    void LateUpdate() override { Arrange(); }
    void Arrange() const;
};

}  // namespace engine::ui
