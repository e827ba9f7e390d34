#pragma once
// A tutorial hint ("drag to steer") shown once the level runs and taken away when the player has
// dragged far enough or the finish is reached.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"

namespace gameplay {

class TutorialHint : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hint;
    float dragPixelsToHide = 300;  // sideways drag, summed

    template <class V>
    void Fields(V& v) {
        v("hint", hint, engine::kRequired);
        v("dragPixelsToHide", dragPixelsToHide);
    }

    bool Showing() const { return hint->activeSelf(); }

    void Start() override;
    void Update() override;
    void Show();
    void Hide();

  private:
    float dragged_ = 0;
    bool done_ = false;
};

}  // namespace gameplay
