// The HUD's sound switch: a tap mutes, the next unmutes, the choice is stored and the next scene
// starts with it.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/audio/Audio.h"
#include "support/RecordingAudio.h"
#include "ui/sound/SoundToggle.h"

namespace {

class SoundToggleTest : public ::testing::Test, public test_support::EngineFixture {
  protected:
    test_support::RecordingAudio audio_;
    Templates::UI::SoundToggle* toggle_ = nullptr;

    void Open(const std::string& scene) {
        LoadScene(scene, [this](engine::Runtime& rt) {
            engine::GameObject* object = rt.CreateGameObject("SoundToggle");
            toggle_ = object->AddComponent<Templates::UI::SoundToggle>();
            toggle_->onIcon = rt.CreateGameObject("On", object);
            toggle_->offIcon = rt.CreateGameObject("Off", object);
        });
    }
    bool ShowsOn() const { return toggle_->onIcon->activeSelf() && !toggle_->offIcon->activeSelf(); }
    bool ShowsOff() const { return !toggle_->onIcon->activeSelf() && toggle_->offIcon->activeSelf(); }
};

TEST_F(SoundToggleTest, ATapMutesTheNextUnmutesAndTheChoiceOutlivesTheScene) {
    Open("First");
    EXPECT_FALSE(engine::audio::Muted()) << "sound is on on a fresh install";
    EXPECT_TRUE(ShowsOn());

    toggle_->Toggle();
    EXPECT_TRUE(engine::audio::Muted());
    EXPECT_TRUE(ShowsOff());
    EXPECT_EQ(runtime.settings().GetInt("IsSoundOn", -1), 0);

    engine::audio::SetMuted(false);  // whatever the process held, the next scene reads the store
    Open("Second");
    EXPECT_TRUE(engine::audio::Muted());
    EXPECT_TRUE(ShowsOff());

    toggle_->Toggle();
    EXPECT_FALSE(engine::audio::Muted());
    EXPECT_TRUE(ShowsOn());
    EXPECT_EQ(runtime.settings().GetInt("IsSoundOn", -1), 1);
}

}  // namespace
