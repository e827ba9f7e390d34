/*
 * Entering looks up the current skin's height in the shared data and glides the skin holder there;
 * leaving glides it back to its local origin. Colliders without a PlayerSkinChanger on their own
 * object are ignored.
 */
#include "gameplay/obstacles/Water.h"

#include <algorithm>

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "gameplay/player/PlayerSkinChanger.h"
#include "gameplay/player/Skin.h"

namespace Obstacles {

void Water::OnTriggerEnter(engine::Collider& other) {
    auto* changer = other.gameObject()->GetComponent<Player::PlayerSkinChanger>();
    if (!changer) return;
    const Player::Skin* skin = changer->CurrentSkin();
    if (!skin) throw engine::GameError("The skin holder shows no skin");
    const auto& heights = heightsData->SkinLocalHeights();
    const auto entry = std::find_if(heights.begin(), heights.end(),
                                    [&](const SkinLocalHeight& h) { return h.skinType == skin->SkinType; });
    // Every skin that can enter water needs an entry in the data; a missing one throws instead of
    // falling back to a default height.
    if (entry == heights.end()) throw engine::NoMatchingElement();
    // A larger holder reaches deeper; its height is given at scale 1.
    const float scale = changer->transform()->localScale().y;
    // A height of -0.5 at scale 1.2 gives -0.7.
    engine::tween::LocalMove(*changer->transform(), {0, entry->localHeight - (scale - 1), 0}, kGlideSeconds);
}

void Water::OnTriggerExit(engine::Collider& other) {
    auto* changer = other.gameObject()->GetComponent<Player::PlayerSkinChanger>();
    if (changer) engine::tween::LocalMove(*changer->transform(), {0, 0, 0}, kGlideSeconds);
}

}  // namespace Obstacles
