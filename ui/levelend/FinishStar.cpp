/*
 * Switches a star's object and its animator's popup bool together, on or off.
 */
#include "ui/levelend/FinishStar.h"

#include "core/AnimatorHashes.h"

namespace Templates::UI {

void FinishStar::SetVisible(bool value) {
    animator->SetBool(AnimatorHashes::FinishStarPopup, value);
    starToActivate->SetActive(value);
}

}  // namespace Templates::UI
