// The bot shops before each level through the real shop window, and what it bought is still owned and
// equipped, and worn by the creature, after the game is started again from the same data folder.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/Clock.h"
#include "engine/render/ModelRenderer.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "gameplay/player/EquippedLook.h"
#include "gameplay/player/SkinColour.h"
#include "items/inventory/Inventory.h"
#include "support/SourceTree.h"

namespace {

using Templates::ItemSystems::InventorySystem::Inventory;

struct Shopper {
    engine::ManualClock clock;
    std::unique_ptr<game::Session> session;
    std::string output;

    Shopper(const std::filesystem::path& dataDir, const std::string& ads, int levels) {
        game::SessionOptions options;
        options.assetsDir = test_support::AssetsDir();
        options.dataDir = dataDir;
        options.ads = ads;
        options.clock = &clock;
        session = std::make_unique<game::Session>(options);
        session->Start();
        game::autoplay::AutoplayOptions autoplay;
        autoplay.levels = levels;
        autoplay.shop = true;
        std::ostringstream out;
        game::autoplay::PlayLevels(session->runtime(), autoplay, out);
        output = out.str();
    }
    ~Shopper() { session->Quit(); }
};

TEST(ShopVisitTest, WhatTheBotBuysIsOwnedEquippedAndWornAfterARestart) {
    test_support::ScratchDir data;
    {
        Shopper first(data.path(), "simulated", 1);
        // A fresh install wears what it owns from the start: its own colours and no hat.
        EXPECT_EQ(first.output.rfind("wears ColorNatural\nwears HatNone\n", 0), 0u) << first.output;
        // The cheapest offer a fresh install can pay for is one video.
        EXPECT_NE(first.output.find("bought ColorRed for 1 Video\nlevel 1 Level1 won"), std::string::npos)
            << first.output;
    }
    Shopper second(data.path(), "simulated", 1);
    EXPECT_EQ(second.output.rfind("wears ColorRed\nwears HatNone\n", 0), 0u) << second.output;
    EXPECT_EQ(second.output.find("bought ColorRed"), std::string::npos) << "owned already" << second.output;
    Inventory& inventory = Inventory::Instance();
    EXPECT_TRUE(inventory.GetItem("ColorRed").IsUnlockedToUse());
    EXPECT_TRUE(inventory.GetItem("ColorRed").IsEquipped());
    // The creature of the level the bot has led on to wears it, from its first frame: its own colour
    // is the item's.
    second.session->Step(1.0f / 60.0f);
    const auto* look = second.session->runtime().FindObjectOfType<Player::EquippedLook>();
    ASSERT_NE(look, nullptr);
    glm::vec4 itemColour{};
    for (const auto& colour : look->colours)
        if (colour->item->Name == "ColorRed") itemColour = colour->colours.at(0);
    const auto* body = look->gameObject()->GetComponentInChildren<engine::ModelRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->primitives().at(0).colour, itemColour);
}

TEST(ShopVisitTest, WithoutVideosThatPayTheBotBuysNothingItCannotPayFor) {
    test_support::ScratchDir data;
    Shopper shopper(data.path(), "dummy", 1);
    EXPECT_EQ(shopper.output.find("bought"), std::string::npos) << shopper.output;
    EXPECT_NE(shopper.output.find("level 1 Level1 won"), std::string::npos) << shopper.output;
}

// Every item of the shop changes how the creature looks when equipped, but the one that gives it back
// its own colours.
TEST(ShopVisitTest, EveryItemHasALookOnTheCreature) {
    test_support::ScratchDir data;
    Shopper shopper(data.path(), "dummy", 1);
    const auto* look = shopper.session->runtime().FindObjectOfType<Player::EquippedLook>();
    ASSERT_NE(look, nullptr);
    std::set<std::string> withLook;
    for (const auto& colour : look->colours) {
        EXPECT_EQ(colour->colours.empty(), colour->item->Name == "ColorNatural") << colour->item->Name;
        withLook.insert(colour->item->Name);
    }
    for (const auto& hat : look->hats) withLook.insert(hat->item->Name);
    for (const auto& group : Inventory::Instance()._itemsGroups)
        for (const auto& item : group->Items) EXPECT_TRUE(withLook.contains(item->Name)) << item->Name;
}

}  // namespace
