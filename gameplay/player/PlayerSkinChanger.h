#pragma once
// The skin holder: shows one skin at a time and, at a skin-run finish, evolves the creature from fish
// to human on its way to the finish place, then lets it dance.
#include <cstddef>
#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/player/RotateTowardsInput.h"
#include "gameplay/player/Skin.h"

namespace Player {

class PlayerSkinChanger : public engine::Behaviour {
  public:
    engine::Ref<RotateTowardsInput> _rotateTowardsInput;
    engine::Ref<engine::Transform> _finishCamPlace;
    engine::Ref<engine::ParticleEffect> _evoEffect;
    std::vector<engine::Ref<Skin>> _skins;
    // Raised after each change of skin, with the skin now shown: each step of the evolution.
    engine::Event<SkinType> onSkinChanged;

    // The skins of the run, one stage each: raptor goes straight to tiger, the dragon is not part of it.
    static constexpr SkinType kEvolution[] = {SkinType::Fish,   SkinType::Shark, SkinType::Crocodile,
                                              SkinType::Raptor, SkinType::Tiger, SkinType::Monkey,
                                              SkinType::Human};
    static constexpr float kEvolveStep = 0.5f;
    static constexpr float kRunSeconds = 3;
    static constexpr float kCameraMoveSeconds = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("_rotateTowardsInput", _rotateTowardsInput, engine::kRequired);
        v("_finishCamPlace", _finishCamPlace, engine::kRequired);
        v("_evoEffect", _evoEffect, engine::kRequired);
        v("_skins", _skins, engine::kRequired);
    }

    Skin* CurrentSkin() const { return currentSkin_.Get(); }

    void Awake() override;
    void ChangeSkin(SkinType newSkin);
    // Bound by the level to its finish; runs once.
    void FinishRun(engine::Transform* finishPlace);

  private:
    engine::Routine SkinRun(engine::Ref<engine::Transform> finishPlace);
    engine::Routine CameraLock();
    // Sends the stage reached to the evolution stage bars.
    static void ShowEvolutionStage(std::size_t stage);

    std::map<SkinType, engine::Ref<Skin>> skinsDict_;
    engine::Ref<Skin> currentSkin_;
    bool finishRun_ = false;
};

}  // namespace Player
