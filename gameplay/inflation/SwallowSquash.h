#pragma once
// Squash and stretch on every swallow: the creature's body gulps flat and wide, springs up tall and
// thin and settles, through the animator's float "Squash" that the renderer shapes the model by.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/serialize/FieldMark.h"

namespace gameplay {

class SwallowSquash : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    float amplitude = 0.2f;  // the first squash: 0.2 is a fifth shorter
    float frequency = 3.5f;  // swings per second
    float settle = 0.16f;    // seconds for the swing to fall to 1/e

    template <class V>
    void Fields(V& v) {
        v("animator", animator, engine::kRequired);
        v("amplitude", amplitude);
        v("frequency", frequency);
        v("settle", settle);
    }

    // The squash this long after a swallow: negative is flatter, positive taller.
    float SquashAt(float seconds) const;

    void Start() override;
    void Update() override;
    void OnSwallow() { since_ = 0; }

  private:
    float since_ = -1;  // seconds since the last swallow; negative while at rest
};

}  // namespace gameplay
