// What is equipped shows on the creature: the colour tints every skin, the hat sits on every head.
#include <glm/vec4.hpp>

#include "GameplayFixture.h"
#include "engine/render/ModelRenderer.h"
#include "gameplay/player/EquippedLook.h"
#include "gameplay/player/Skin.h"
#include "items/inventory/Inventory.h"

using namespace test_support;

namespace {

using Templates::ItemSystems::InventorySystem::Inventory;
using Templates::ItemSystems::InventorySystem::InventoryItem;
using Templates::ItemSystems::InventorySystem::InventoryItemData;
using Templates::ItemSystems::InventorySystem::InventoryItemsGroup;

// Checks that the equipped items reach the model's primitives, in the shown skin and the hidden
// one. LoadCreature builds an inventory with two groups, two skins and the EquippedLook that links
// each item to its colours or hat. The tests then equip through the inventory and read the
// primitives straight away, with no frame between, so the repaint has to happen within the call.
// Inventory and look share the same item objects, and a second LoadCreature stands for a restart.
std::shared_ptr<InventoryItemData> Item(const std::string& name) {
    auto item = std::make_shared<InventoryItemData>();
    item->Name = name;
    return item;
}

engine::Primitive Part(glm::vec4 colour, const std::string& part) {
    engine::Primitive p;
    p.colour = colour;
    p.part = part;
    return p;
}

// Three kinds of part: the main colour, a darker shade of it that must stay darker after tinting,
// and white that must not be tinted at all.
const glm::vec4 kOrange{1, 0.5f, 0.1f, 1}, kDarkOrange{0.9f, 0.4f, 0.05f, 1}, kWhite{1, 1, 1, 1};

class EquippedLookTest : public GameplayFixture {
  protected:
    // These outlive a single load, so a flag set on an item before LoadCreature is seen by the
    // inventory built there, and a restart uses the same items.
    std::shared_ptr<InventoryItemData> red_ = Item("ColorRed"), stripes_ = Item("ColorStripes"),
                                       cap_ = Item("HatCap");
    std::vector<engine::ModelRenderer*> skins_;

    void LoadCreature() {
        Load([this](engine::Runtime& rt) {
            auto* inventory = rt.CreateGameObject("Inventory")->AddComponent<Inventory>();
            auto colours = std::make_shared<InventoryItemsGroup>();
            colours->Name = "Colors";
            colours->Items = {red_, stripes_};
            auto hats = std::make_shared<InventoryItemsGroup>();
            hats->Name = "Hats";
            hats->Items = {cap_};
            inventory->_itemsGroups = {colours, hats};

            engine::GameObject* holder = Make("SkinHolder");
            // On a restart the vector still points at the models of the previous scene. Without
            // clearing it the checks would read those instead of the new ones.
            skins_.clear();
            // Two skins, the second inactive as in the evolution; each with a hat place on its head.
            for (const char* name : {"Fish", "Human"}) {
                engine::GameObject* skinObject = Make(name, holder);
                skinObject->AddComponent<Player::Skin>();
                auto* model = skinObject->AddComponent<engine::ModelRenderer>();
                model->SetPrimitives({Part(kOrange, "body"), Part(kDarkOrange, "fin"), Part(kWhite, "head")});
                // The two heads differ in height, 1.0 and 1.8, so a hat placed by one skin's
                // measure on both would be noticed.
                engine::GameObject* place = Make("Hat", skinObject, {0, name[0] == 'F' ? 1.0f : 1.8f, 0});
                // Half size, so the test can tell whether the place's scale is applied to the hat
                // as well as its position.
                place->transform()->SetLocalScale(glm::vec3(0.5f));
                skins_.push_back(model);
                if (name[0] == 'H') skinObject->SetActive(false);
            }
            auto* look = holder->AddComponent<Player::EquippedLook>();
            auto redLook = std::make_shared<Player::SkinColour>();
            redLook->item = red_;
            redLook->colours = {{1, 0, 0, 1}};
            auto stripesLook = std::make_shared<Player::SkinColour>();
            stripesLook->item = stripes_;
            // Blue comes first and green second; the order decides which part gets which colour.
            stripesLook->colours = {{0, 0, 1, 1}, {0, 1, 0, 1}};
            auto capLook = std::make_shared<Player::HatModel>();
            capLook->item = cap_;
            engine::Primitive crown;
            crown.position = {0, 0.2f, 0};
            crown.scale = {1, 0.4f, 1};
            capLook->primitives = {crown};
            look->colours = {redLook, stripesLook};
            look->hats = {capLook};
        });
        Frames(1);
    }
    // Asks for the current inventory at each call, so it also works after a reload. The reference
    // belongs to that inventory and should not be kept across LoadCreature.
    InventoryItem& item(const std::string& name) { return Inventory::Instance().GetItem(name); }
};

TEST_F(EquippedLookTest, NothingEquippedLeavesTheCreatureAsItWasMade) {
    LoadCreature();
    for (auto* skin : skins_) {
        // Three primitives means no hat was added to the model.
        ASSERT_EQ(skin->primitives().size(), 3u);
        EXPECT_EQ(skin->primitives()[0].colour, kOrange);
        EXPECT_EQ(skin->primitives()[1].colour, kDarkOrange);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(EquippedLookTest, TheEquippedColourAndHatShowInEverySkinAndAfterARestart) {
    LoadCreature();
    item("ColorRed").UnlockToUse();
    item("ColorRed").SetAsEquipped();
    item("HatCap").UnlockToUse();
    item("HatCap").SetAsEquipped();
    // The first pass checks the repaint made by equipping, the second what a newly built scene
    // makes of the stored choice. Nothing is equipped again in between.
    for (int restart = 0; restart < 2; ++restart) {
        if (restart) LoadCreature();  // a new launch reads what the inventory stored
        for (std::size_t s = 0; s < skins_.size(); ++s) {
            const auto& p = skins_[s]->primitives();
            // Three parts of the skin plus the one crown. Painting twice must not add a second
            // crown: the colour and the hat are equipped one after the other, and the count still
            // has to be 4.
            ASSERT_EQ(p.size(), 4u) << "the hat joins the model";
            EXPECT_EQ(p[0].colour, glm::vec4(1, 0, 0, 1)) << "the skin's own colour is replaced";
            EXPECT_GT(p[1].colour.r, 0.5f);
            EXPECT_LT(p[1].colour.r, 1.0f) << "a darker part stays darker";
            EXPECT_LT(p[1].colour.g, 0.01f);
            EXPECT_EQ(p[2].colour, kWhite) << "eyes keep their colour";
            EXPECT_EQ(p[3].part, "head") << "the hat moves with the head";
            // The crown's own height of 0.2 is halved by the place's scale to 0.1 and added to the
            // place's height: 1.1 on the fish and 1.9 on the human. Its height of 0.4 shrinks to
            // 0.2 in the same way.
            EXPECT_NEAR(p[3].position.y, (s == 0 ? 1.0f : 1.8f) + 0.1f, 1e-5f) << "on the skin's hat place";
            EXPECT_NEAR(p[3].scale.y, 0.2f, 1e-5f);
        }
    }
}

TEST_F(EquippedLookTest, AnItemOwnedFromTheStartIsWornUntilAnotherOfItsGroupIsEquipped) {
    // Has to be set before loading, since the look is first painted while the creature is being
    // set up and nothing is equipped afterwards to trigger it.
    red_->UnlockedToUseByDefault = true;
    LoadCreature();
    EXPECT_EQ(skins_[0]->primitives()[0].colour, glm::vec4(1, 0, 0, 1)) << "worn without being equipped";
    // Equipping works here without a call to UnlockToUse first. The stripes' first colour, blue,
    // then takes the body over from the default item.
    item("ColorStripes").SetAsEquipped();
    EXPECT_EQ(skins_[0]->primitives()[0].colour, glm::vec4(0, 0, 1, 1));
}

TEST_F(EquippedLookTest, EquippingAnotherColourRepaintsAndSeveralColoursAlternate) {
    LoadCreature();
    item("ColorRed").SetAsEquipped();
    item("ColorStripes").SetAsEquipped();
    const auto& p = skins_[0]->primitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].colour, glm::vec4(0, 0, 1, 1));
    EXPECT_GT(p[1].colour.g, 0.5f) << "the next part takes the next colour";
    // Neither red's tint nor the orange the part was made with may shine through: green has no red
    // in it, so the channel must be exactly zero.
    EXPECT_EQ(p[1].colour.r, 0.0f);
}

}  // namespace
