// The tutorial's "drag to steer" hint: shown while the level runs until the player has dragged.
#include "GameplayFixture.h"
#include "gameplay/finish/TutorialHint.h"
#include "gameplay/finish/WinTrigger.h"

using namespace test_support;

namespace {

class TutorialHintTest : public GameplayFixture {
  protected:
    gameplay::TutorialHint* tutorial_ = nullptr;

    // Tests call this themselves; until then tutorial_ is null. The limit is set to 100 pixels so
    // that the drags below can be added up by hand.
    void LoadHint() {
        Load([this](engine::Runtime&) {
            engine::GameObject* root = Make("DragHint");
            tutorial_ = root->AddComponent<gameplay::TutorialHint>();
            tutorial_->hint = Make("Canvas", root);
            tutorial_->dragPixelsToHide = 100;
        });
        Frames(1);
    }
    // Moves are measured from the press point: dx = −20 over 4 frames visits 280, 260, 240 and
    // 220. The release is reported at 300 again, and that jump back must not count as dragging.
    void DragBy(float dx, int frames) {
        runtime.input().PointerPressed({300, 300});
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            runtime.input().PointerMoved({300 + dx * static_cast<float>(i), 300});
            Frames(1);
        }
        runtime.input().PointerReleased({300, 300});
        Frames(1);
    }
};

TEST_F(TutorialHintTest, ShowsFromTheStartUntilTheFingerHasDraggedFarEnough) {
    LoadHint();
    EXPECT_FALSE(tutorial_->Showing()) << "the tap-to-start prompt comes first";
    observer_->OnStartGame.Raise();
    EXPECT_TRUE(tutorial_->Showing());
    DragBy(-20, 4);  // 80 px, either way counts
    EXPECT_TRUE(tutorial_->Showing());
    // 80 px from the first drag and 20 from this one make exactly 100: distance adds up over
    // separate drags, and reaching the limit is enough.
    DragBy(10, 2);
    EXPECT_FALSE(tutorial_->Showing());
    observer_->OnStartGame.Raise();
    EXPECT_FALSE(tutorial_->Showing()) << "once taken away it stays away";
}

TEST_F(TutorialHintTest, TheFinishTakesItAway) {
    LoadHint();
    observer_->OnStartGame.Raise();
    Level::WinTrigger::OnFinish.Raise();
    EXPECT_FALSE(tutorial_->Showing());
}

}  // namespace
