#pragma once
// A button that moves between the example scenes: its click loads the scene at sceneIndex in the
// scene list.
#include "engine/Behaviour.h"

class NextExample : public engine::Behaviour {
  public:
    int sceneIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("sceneIndex", sceneIndex);
    }

    void Start() override;
};
