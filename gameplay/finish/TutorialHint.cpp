/*
 * Joins the start and finish events, then sums the drag each frame while the hint shows; done_
 * latches, so a later start can't bring it back.
 */
#include "gameplay/finish/TutorialHint.h"

#include <cmath>

#include "core/InputManager.h"
#include "core/Observer.h"
#include "gameplay/finish/WinTrigger.h"

namespace gameplay {

void TutorialHint::Start() {
    hint->SetActive(false);
    Templates::Observer::Instance().OnStartGame.Join(this, &TutorialHint::Show);
    Level::WinTrigger::OnFinish.Join(this, &TutorialHint::Hide);
}

void TutorialHint::Show() {
    if (!done_) hint->SetActive(true);
}

void TutorialHint::Hide() {
    done_ = true;
    hint->SetActive(false);
}

void TutorialHint::Update() {
    if (done_ || !Showing()) return;
    // Both directions add up: 200 pixels left and 100 back right reach 300.
    dragged_ += std::abs(Templates::InputManager::Instance().InputDelta.x);
    if (dragged_ >= dragPixelsToHide) Hide();
}

}  // namespace gameplay
