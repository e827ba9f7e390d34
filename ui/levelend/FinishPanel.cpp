/*
 * Keeps the panel hidden until the level's outcome arrives through the shared Observer, then shows
 * one of two banners and starts a coroutine that reveals the stars. Next and Restart raise the
 * Observer's scene event first and hide the panel after it.
 */
#include "ui/levelend/FinishPanel.h"

#include "core/Observer.h"

namespace Templates::UI {

void FinishPanel::Start() {
    winBanner->SetActive(false);
    loseBanner->SetActive(false);
    gameObject()->SetActive(false);
    // Joined while hidden: the outcome reaches the panel while its object is inactive.
    Observer& observer = Observer::Instance();
    observer.OnWinLevel.Join(this, [this] { OnGameOver(true); });
    observer.OnLoseLevel.Join(this, [this] { OnGameOver(false); });
}

void FinishPanel::OnGameOver(bool isWon) {
    gameObject()->SetActive(true);
    winBanner->SetActive(isWon);
    loseBanner->SetActive(!isWon);
    StartCoroutine(AnimateStars(isWon));
}

engine::Routine FinishPanel::AnimateStars(bool isWon) {
    for (const auto& star : stars) star->SetVisible(false);
    const int activeCount = isWon ? WIN_ACTIVE_STARS_COUNT : LOSE_ACTIVE_STARS_COUNT;
    // Bounded by both counts: with only two stars set up, a win shows two. The 0.6 second wait
    // follows each star shown, the last one included.
    for (int i = 0; i < static_cast<int>(stars.size()) && i < activeCount; ++i) {
        stars[i]->SetVisible(true);
        co_await engine::WaitForSeconds{DELAY_BTWN_STARS_SHOW};
    }
}

void FinishPanel::Next() {
    Observer::Instance().OnLoadNextScene.Raise();
    gameObject()->SetActive(false);
}

void FinishPanel::Restart() {
    Observer::Instance().OnRestartScene.Raise();
    gameObject()->SetActive(false);
}

}  // namespace Templates::UI
