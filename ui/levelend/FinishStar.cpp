#include "ui/levelend/FinishStar.h"

#include "core/AnimatorHashes.h"

namespace Templates::UI {

void FinishStar::SetVisible(bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(AnimatorHashes::FinishStarPopup, value);
    if (engine::GameObject* star = starToActivate.Get()) star->SetActive(value);
}

}  // namespace Templates::UI
