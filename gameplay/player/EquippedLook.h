#pragma once
// Shows what the player has equipped on the creature, in every skin, so the look survives the
// evolution: the equipped colour tints each skin, and the equipped hat joins each skin's model as
// part of its head, placed by the skin's child "Hat" (so it nods, dances and fattens with the head).
// Read from the inventory when the level starts and again whenever an item is equipped.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/ModelRenderer.h"
#include "gameplay/player/HatModel.h"
#include "gameplay/player/SkinColour.h"

namespace Player {

class EquippedLook : public engine::Behaviour {
  public:
    std::vector<std::shared_ptr<SkinColour>> colours;
    std::vector<std::shared_ptr<HatModel>> hats;
    // How far (RGB distance) a part's colour may be from the skin's own colour and still take the
    // tint: fins and a darker back do, eyes, teeth and a pale belly keep theirs.
    float tintDistance = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("colours", colours);
        v("hats", hats);
        v("tintDistance", tintDistance);
    }

    void Awake() override;
    void Start() override;
    void Apply();

  private:
    struct SkinModel {
        engine::Ref<engine::ModelRenderer> model;
        engine::Ref<engine::Transform> hatPlace;
        std::vector<engine::Primitive> original;
    };
    void Tint(std::vector<engine::Primitive>& primitives, const SkinColour* colour) const;
    static void PutOn(std::vector<engine::Primitive>& primitives, const engine::Transform& place,
                      const HatModel& hat);

    std::vector<SkinModel> skins_;
};

}  // namespace Player
