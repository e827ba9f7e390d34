#pragma once
// Swings its object to and fro about the world's up axis: ±25 degrees, a period of 2π seconds.
#include "engine/Behaviour.h"

class SimpleRot : public engine::Behaviour {
  public:
    static constexpr float kAmplitude = 25;  // degrees

    void Update() override;
};
