#pragma once
// Gives a pedestrian a random look: one of its character models is shown.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"

class RandomCharacters : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> characters;
    engine::Ref<engine::GameObject> stickman;
    int randomIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("characters", characters, engine::kRequired);
        v("stickman", stickman, engine::kRequired);
        v("randomIndex", randomIndex);
    }

    engine::GameObject* CurrentCharacter() const;
    void Start() override;
};
