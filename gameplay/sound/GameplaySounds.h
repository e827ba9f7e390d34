#pragma once
// The creature's sounds: a gulp for each person swallowed (higher the bigger it is), a crash at each
// wall, a chime at the finish, the whoosh of the jump and the thump of its landing, a rising blip
// for each evolution step, and the win and lose stings. Sits on the creature's root.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/audio/SoundEffect.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/ejection/Ejection.h"
#include "gameplay/inflation/Inflating.h"
#include "gameplay/player/PlayerSkinChanger.h"

namespace gameplay {

class GameplaySounds : public engine::Behaviour {
  public:
    using Sound = std::shared_ptr<engine::audio::SoundEffect>;

    engine::Ref<Inflating> inflating;
    engine::Ref<Player::PlayerSkinChanger> skinChanger;
    engine::Ref<Ejection> ejection;  // set where the level ends in the jump
    Sound swallow, wallBurst, finish, whoosh, landing, evolve, win, lose;

    template <class V>
    void Fields(V& v) {
        v("inflating", inflating, engine::kRequired);
        v("skinChanger", skinChanger, engine::kRequired);
        v("ejection", ejection);
        v("swallow", swallow, engine::kRequired);
        v("wallBurst", wallBurst, engine::kRequired);
        v("finish", finish, engine::kRequired);
        v("whoosh", whoosh, engine::kRequired);
        v("landing", landing, engine::kRequired);
        v("evolve", evolve, engine::kRequired);
        v("win", win, engine::kRequired);
        v("lose", lose, engine::kRequired);
    }

    // The swallow's pitch at the smallest size and how much each size unit raises it.
    static constexpr float kSwallowPitch = 0.9f;
    static constexpr float kSwallowPitchPerSize = 0.2f;
    // Each evolution step sounds this much higher than the one before.
    static constexpr float kEvolvePitchStep = 0.09f;

    void Start() override;

    void OnSwallow();
    void OnWallHit();
    void OnFinish();
    void OnLanded();
    void OnEvolve(Player::SkinType skin);
};

}  // namespace gameplay
