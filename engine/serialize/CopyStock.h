#pragma once
// Copies of a template object made ahead of need, so that handing one out in a frame allocates
// nothing. A copy waits inactive at the top of the scene with none of its hooks run; handed out, it is
// placed and activated, and is from then on what Instantiate would have made at that moment.
#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

class CopyStock {
  public:
    // Makes copies of `original` until `count` wait; later takes copy it when none waits.
    void Fill(GameObject& original, std::size_t count);
    // The oldest waiting copy at a world position and rotation, at the top of the scene, active as the
    // original is (Awake and OnEnable now, Start before its first update). When none waits, a new copy
    // is made as Instantiate makes one.
    GameObject* Take(glm::vec3 position, glm::quat rotation);
    // Copies that wait and are not destroyed.
    std::size_t waiting() const;

  private:
    Ref<GameObject> original_;
    bool originalActive_ = true;
    std::vector<Ref<GameObject>> copies_;  // in the order they were made
    std::size_t next_ = 0;                 // the first of copies_ not handed out
};

}  // namespace engine
