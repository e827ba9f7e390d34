// The tutorial's "drag to steer" hint: shown while the level runs until the player has dragged.
#include "GameplayFixture.h"
#include "gameplay/finish/TutorialHint.h"
#include "gameplay/finish/WinTrigger.h"

namespace gameplay_testing {
namespace {

class TutorialHintTest : public GameplayFixture {
  protected:
    gameplay::TutorialHint* tutorial = nullptr;

    void LoadHint() {
        Load([this](engine::Runtime&) {
            engine::GameObject* root = Make("DragHint");
            tutorial = root->AddComponent<gameplay::TutorialHint>();
            tutorial->hint = Make("Canvas", root);
            tutorial->dragPixelsToHide = 100;
        });
        Frames(1);
    }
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
    EXPECT_FALSE(tutorial->Showing()) << "the tap-to-start prompt comes first";
    observer->OnStartGame.Raise();
    EXPECT_TRUE(tutorial->Showing());
    DragBy(-20, 4);  // 80 px, either way counts
    EXPECT_TRUE(tutorial->Showing());
    DragBy(10, 2);
    EXPECT_FALSE(tutorial->Showing());
    observer->OnStartGame.Raise();
    EXPECT_FALSE(tutorial->Showing()) << "once taken away it stays away";
}

TEST_F(TutorialHintTest, TheFinishTakesItAway) {
    LoadHint();
    observer->OnStartGame.Raise();
    Level::WinTrigger::OnFinish.Raise();
    EXPECT_FALSE(tutorial->Showing());
}

}  // namespace
}  // namespace gameplay_testing
