/*
 * Checks who owns and who wears what, using two small groups, and that both survive a reload.
 * SetUp fills the catalogue before LoadLevel() builds the inventory from it, so tests that append
 * an item load the level again. Ownership is the default from the item data or a stored unlock,
 * while equipping is a stored mark of which one per group can be set. What is worn follows from
 * that mark or, without one, from the defaults.
 */
#include "ItemsFixture.h"

using namespace test_support;

namespace {

class InventoryTest : public ItemsFixture {
  protected:
    void SetUp() override {
        // The second argument marks an item as owned from the start: Blue here, and nothing in
        // Hats.
        catalogue_.inventoryGroups = {
            InventoryGroup("Colors", {ItemData("Blue", true), ItemData("Red"), ItemData("Green")}),
            InventoryGroup("Hats", {ItemData("Cap"), ItemData("Crown")}),
        };
        LoadLevel();
    }
    // Returns the marks in the order of the names given, so a whole group can be compared in one
    // line.
    std::vector<bool> Equipped(std::initializer_list<const char*> names) {
        std::vector<bool> marks;
        for (const char* name : names) marks.push_back(inventory().GetItem(name).IsEquipped());
        return marks;
    }
};

TEST_F(InventoryTest, FreshInstallOwnsOnlyDefaultItemsAndEquipsNothing) {
    EXPECT_TRUE(inventory().GetItem("Blue").IsUnlockedToUse());
    EXPECT_FALSE(inventory().GetItem("Red").IsUnlockedToUse());
    EXPECT_EQ(Equipped({"Blue", "Red", "Green", "Cap", "Crown"}), std::vector<bool>(5, false));
    // Blue's ownership comes from its data and is not written to the settings on first launch.
    EXPECT_TRUE(settings().values().empty());
    EXPECT_FALSE(inventory().IsAllItemsUnlockedToUse("Colors"));
}

TEST_F(InventoryTest, OwningIsForGood) {
    inventory().GetItem("Red").UnlockToUse();
    // Unlocking an owned item again must change nothing.
    inventory().GetItem("Red").UnlockToUse();
    inventory().GetItem("Green").UnlockToUse();
    LoadLevel();
    EXPECT_TRUE(inventory().GetItem("Red").IsUnlockedToUse());
    // Blue counts through its default, Red and Green through their stored unlocks; together they
    // complete the group.
    EXPECT_TRUE(inventory().IsAllItemsUnlockedToUse("Colors"));
    EXPECT_FALSE(inventory().IsAllItemsUnlockedToUse("Hats"));
}

TEST_F(InventoryTest, EquippingIsExclusivePerGroupAndPersists) {
    // None of the three was unlocked by this test: SetAsEquipped() does not ask whether the item
    // is owned, so callers have to.
    inventory().GetItem("Crown").SetAsEquipped();
    inventory().GetItem("Blue").SetAsEquipped();
    inventory().GetItem("Red").SetAsEquipped();
    EXPECT_EQ(Equipped({"Blue", "Red", "Green"}), (std::vector<bool>{false, true, false}));
    // Every other item of the group is written, also the one that was never equipped.
    for (const char* key : {"BlueIsEquipped", "GreenIsEquipped"})
        EXPECT_EQ(settings().GetInt(key, -1), 0) << key;
    // Hats is a group of its own, so equipping Blue and Red left Crown's mark alone.
    EXPECT_EQ(Equipped({"Cap", "Crown"}), (std::vector<bool>{false, true}));

    LoadLevel();
    EXPECT_EQ(Equipped({"Blue", "Red", "Green", "Cap", "Crown"}),
              (std::vector<bool>{false, true, false, false, true}));

    // Equipping the equipped item again keeps it and clears the rest once more.
    settings().SetInt("GreenIsEquipped", 1);
    // Two marks are now set in one group, Red's own and the one written by hand for Green.
    // Stopping early because Red is already equipped would leave both.
    inventory().GetItem("Red").SetAsEquipped();
    EXPECT_EQ(Equipped({"Blue", "Red", "Green"}), (std::vector<bool>{false, true, false}));
}

TEST_F(InventoryTest, WhatIsWornIsTheEquippedItemElseTheFirstOneOwnedFromTheStart) {
    // White is also owned from the start but listed after Blue, so the order in the group decides
    // between them.
    catalogue_.inventoryGroups[0]->Items.push_back(ItemData("White", true));
    LoadLevel();
    const auto inUse = [&](std::initializer_list<const char*> names) {
        std::vector<bool> worn;
        for (const char* name : names) worn.push_back(inventory().IsInUse(name));
        return worn;
    };
    EXPECT_EQ(inUse({"Blue", "Red", "Green", "White"}), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(inUse({"Cap", "Crown"}), (std::vector<bool>{false, false})) << "nothing owned from the start";
    EXPECT_TRUE(settings().values().empty()) << "wearing the default stores nothing";
    inventory().GetItem("Red").UnlockToUse();
    // A mark in the settings takes precedence over the default, so Blue is no longer worn although
    // it is still owned.
    inventory().GetItem("Red").SetAsEquipped();
    EXPECT_EQ(inUse({"Blue", "Red", "Green", "White"}), (std::vector<bool>{false, true, false, false}));
    inventory().GetItem("White").SetAsEquipped();
    EXPECT_EQ(inUse({"Blue", "Red", "Green", "White"}), (std::vector<bool>{false, false, false, true}));
}

TEST_F(InventoryTest, ADuplicateNameKeepsTheItemsBeforeItForTheScene) {
    // The group now reads Blue, Red, Green, Blue.
    catalogue_.inventoryGroups[0]->Items.push_back(ItemData("Blue"));
    LoadLevel();
    // The first lookup builds the dictionary and raises at the second Blue. Later lookups use what
    // was added until then: Green is found, but Cap is not, because Hats comes after the failure.
    EXPECT_EQ(ErrorOf([&] { inventory().GetItem("Blue"); }),
              "An item with the same key has already been added. Key: Blue");
    EXPECT_FALSE(inventory().GetItem("Green").IsUnlockedToUse());
    EXPECT_EQ(ErrorOf([&] { inventory().GetItem("Cap"); }),
              "The given key 'Cap' was not present in the dictionary.");
}

TEST_F(InventoryTest, UnknownNamesRaise) {
    // Items are looked up by key and groups by a search through the list, hence two different
    // messages for an unknown name. Asking whether a group is complete searches for the group
    // first and fails the same way.
    EXPECT_EQ(ErrorOf([&] { inventory().GetItem("Nope"); }),
              "The given key 'Nope' was not present in the dictionary.");
    EXPECT_EQ(ErrorOf([&] { inventory().GetItemsGroup("Nope"); }), "Sequence contains no matching element");
    EXPECT_EQ(ErrorOf([&] { inventory().IsAllItemsUnlockedToUse("Nope"); }),
              "Sequence contains no matching element");
}

}  // namespace
