#pragma once
// Anything the creature can swallow: on contact it flies into the mouth, shrinks and vanishes.
#include "engine/Behaviour.h"
#include "engine/Event.h"

class Food : public engine::Behaviour {
  public:
    bool _isEaten = false;
    // Raised when the creature swallows this food.
    engine::Event<> OnEat;
    // Raised each time any food has vanished into the creature. Outlives scenes; a destroyed
    // member is never called.
    static inline engine::Event<> OnAbsorb;

    static constexpr float kSwallowSeconds = 0.4f;

    // The pedestrian on the same object joins OnEat in its first frame; its room comes with the
    // object, so a person released in mid-run joins without allocating.
    Food() { OnEat.Reserve(1); }

    template <class V>
    void Fields(V& v) {
        v("_isEaten", _isEaten);
    }

    void OnTriggerEnter(engine::Collider& other) override;
};
