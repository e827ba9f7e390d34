#pragma once
// Demonstrates the pooler: spawns from the pools "1", "2", "3" and the group "cubes" around itself
// in an endless 2.5-second cycle, logging each step.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

class Spawner : public engine::Behaviour {
  public:
    void Start() override;
    // A position in the spawner's vertical plane: up by a + b and right by c, each from -3 to 2.
    glm::vec3 RndPosition();

  private:
    engine::Routine SpawnForever();
};
