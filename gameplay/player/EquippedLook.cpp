/*
 * Awake records each skin's model, hat place and untouched primitives; Apply rebuilds every model
 * from those records with the worn colour and hat. It runs once in Start and again on each equip
 * event, so the result depends only on what is worn now, not on earlier looks.
 */
#include "gameplay/player/EquippedLook.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gameplay/player/Skin.h"
#include "items/inventory/Inventory.h"

namespace Player {

namespace {

using Templates::ItemSystems::InventorySystem::Inventory;

float Luminance(glm::vec3 c) {
    return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f));
}

// The one of `looks` whose item the player wears, or null.
template <class Look>
const Look* Worn(const std::vector<std::shared_ptr<Look>>& looks) {
    Inventory& inventory = Inventory::Instance();
    // If several listed items are in use, the first in the list wins.
    for (const auto& look : looks)
        if (look && look->item && inventory.IsInUse(look->item->Name)) return look.get();
    return nullptr;
}

}  // namespace

void EquippedLook::Awake() {
    // Inactive skins are included, so those not yet shown are dressed too.
    for (Skin* skin : gameObject()->GetComponentsInChildren<Skin>(true)) {
        SkinModel skinModel;
        skinModel.model = skin->GetComponent<engine::ModelRenderer>();
        if (!skinModel.model) continue;
        skinModel.hatPlace = skin->transform()->Find("Hat");
        skinModel.original = skinModel.model->primitives();
        skins_.push_back(std::move(skinModel));
    }
}

void EquippedLook::Start() {
    Inventory::Instance().OnItemEquipped.Join(
        this, [this](const Templates::ItemSystems::InventorySystem::EquippedItemData&) { Apply(); });
    // The event reports only later changes, so what is already worn is applied here.
    Apply();
}

void EquippedLook::Apply() {
    const SkinColour* colour = Worn(colours);
    const HatModel* hat = Worn(hats);
    for (SkinModel& skin : skins_) {
        if (!skin.model) continue;
        // Works on a copy: tinting the shown parts again would pile one tint on another.
        std::vector<engine::Primitive> primitives = skin.original;
        // Tinted before the hat is added, so the hat keeps its own colours.
        Tint(primitives, colour);
        if (hat && skin.hatPlace) PutOn(primitives, *skin.hatPlace, *hat);
        skin.model->SetPrimitives(std::move(primitives));
    }
}

void EquippedLook::PutOn(std::vector<engine::Primitive>& primitives, const engine::Transform& place,
                         const HatModel& hat) {
    const glm::vec3 at = place.localPosition();
    const glm::quat turn = place.localRotation();
    const glm::vec3 scale = place.localScale();
    for (engine::Primitive p : hat.primitives) {
        // Scale, then turn, then offset, as for a child of the hat place: x 0.5 at scale 2,
        // unturned, with the place at x 1, ends at x 2.
        p.position = at + turn * (scale * p.position);
        p.scale *= scale;
        p.eulerAngles = engine::QuatToEuler(turn * engine::EulerToQuat(p.eulerAngles));
        p.part = "head";
        primitives.push_back(std::move(p));
    }
}

void EquippedLook::Tint(std::vector<engine::Primitive>& primitives, const SkinColour* colour) const {
    if (!colour || colour->colours.empty()) return;
    const auto own = std::find_if(primitives.begin(), primitives.end(),
                                  [](const engine::Primitive& p) { return p.part == "body"; });
    if (own == primitives.end()) return;
    // Copied, because the loop below recolours the body part itself while still comparing against
    // this colour.
    const glm::vec3 ownColour(own->colour);
    // Each tinted part keeps its shade: as much lighter or darker than the skin's own colour as it was.
    const float ownLight = std::max(Luminance(ownColour), 0.05f);
    std::size_t next = 0;
    for (engine::Primitive& p : primitives) {
        if (glm::distance(glm::vec3(p.colour), ownColour) > tintDistance) continue;
        // The index moves on only for parts that take the tint, so with two colours three such
        // parts get the first, second and first.
        const glm::vec3 tint(colour->colours[next++ % colour->colours.size()]);
        // A part half as bright as the body gets shade 0.5. The limits keep very dark or bright
        // parts near the tint, and the min below caps channels at 1.
        const float shade = std::clamp(Luminance(glm::vec3(p.colour)) / ownLight, 0.5f, 1.4f);
        p.colour = glm::vec4(glm::min(tint * shade, glm::vec3(1)), p.colour.a);
    }
}

}  // namespace Player
