// The shop window: opening and closing, the tabs, the new-items mark and the hiding at the level's end.
#include <algorithm>
#include <limits>

#include "ShopFixture.h"

using namespace test_support;

namespace {

using ShopViewerTest = ShopFixture;

TEST_F(ShopViewerTest, TapsInTheShopNeverStartTheRunAndTheRunStartsOnceItIsClosed) {
    LoadLevel();
    ASSERT_TRUE(Shown(viewer().open.Get()));
    ASSERT_FALSE(Shown(viewer().container.Get())) << "closed as the scene was built";
    Open();
    EXPECT_FALSE(Shown(viewer().open.Get()));
    EXPECT_TRUE(Shown(viewer().container.Get()));
    // The backdrop above the world, an empty spot of the panel, a tab: none of them is the start tap.
    Tap({540, 40});
    Tap({540, 1700});
    ShowTab(hats());
    EXPECT_FALSE(started_);
    Close();
    EXPECT_TRUE(Shown(viewer().open.Get()));
    EXPECT_FALSE(Shown(viewer().container.Get()));
    EXPECT_FALSE(started_) << "the tap on the close button either";
    Tap({540, 600});
    EXPECT_TRUE(started_);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// While the shop is open the run cannot start, so its window hides the prompt that says it would, on
// a phone of 16:9 as on one of 19.5:9.
TEST_F(ShopViewerTest, TheOpenWindowCoversTheTapToStartPromptOnEveryPhoneShape) {
    for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(1170, 2532)}) {
        engine::ui::Canvas::SetScreenSize(screen);
        LoadLevel([&] { engine::Instantiate(*assets_.LoadPrefab("ui/TapToStart")); });
        Open();
        const engine::ui::Rect window = viewer()
                                            .container->transform()
                                            ->Find("Panel")
                                            ->GetComponent<engine::ui::RectTransform>()
                                            ->ScreenRect();
        for (const char* part : {"TapToStart/Prompt", "TapToStart/Hand"}) {
            const engine::GameObject* shown = runtime.activeScene()->Find(part);
            ASSERT_NE(shown, nullptr) << part;
            const engine::ui::Rect r = shown->GetComponent<engine::ui::RectTransform>()->ScreenRect();
            EXPECT_TRUE(window.Contains(r.min) && window.Contains(r.max)) << part << " at " << screen.y;
        }
    }
}

// The picked item's picture and its buy, equip or status control stand right under the item grid,
// where the eye goes after the tap, and clear of the grid and the free-coins button below.
TEST_F(ShopViewerTest, TheItemViewStandsRightUnderTheGridOnEveryPhoneShape) {
    const auto rect = [](const engine::GameObject& object) {
        return object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    };
    for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(1170, 2532)}) {
        engine::ui::Canvas::SetScreenSize(screen);
        LoadLevel();
        Open();
        const engine::ui::Rect freeCoins =
            rect(*viewer().container->transform()->Find("Panel/FreeCoins")->gameObject());
        for (ExampleShopTab* tab : {&colours(), &hats()}) {
            ShowTab(*tab);
            // Screen rectangles grow upwards: below is a smaller y.
            float gridBottom = std::numeric_limits<float>::max(), rowHeight = 0;
            for (const auto& button : tab->itemButtons) {
                if (!Shown(button.Get())) continue;
                gridBottom = std::min(gridBottom, rect(*button->gameObject()).min.y);
                rowHeight = rect(*button->gameObject()).size().y;
            }
            const engine::Transform& page = *tab->_itemView->transform()->parent();
            const engine::ui::Rect picture = rect(*page.Find("ViewBack")->gameObject());
            EXPECT_LT(picture.max.y, gridBottom) << "clear of the grid at " << screen.y;
            EXPECT_LT(gridBottom - picture.max.y, rowHeight / 2) << "right under it at " << screen.y;
            EXPECT_GT(picture.min.y, freeCoins.max.y) << "at " << screen.y;
            for (const char* control : {"Buy", "Equip", "Status"}) {
                const engine::ui::Rect r = rect(*page.Find(control)->gameObject());
                EXPECT_LT(r.max.y, gridBottom) << control << " at " << screen.y;
                EXPECT_GT(r.min.y, freeCoins.max.y) << control << " at " << screen.y;
            }
        }
    }
}

TEST_F(ShopViewerTest, ATabButtonBringsItsPanelToTheFrontAndLeavesTheOthersWhereTheyAre) {
    LoadLevel();
    Open();
    auto order = [&] {
        std::vector<std::string> names;
        const engine::Transform* pages = colours().rectTransform->transform()->parent();
        for (int i = 0; i < pages->childCount(); ++i)
            names.push_back(pages->GetChild(i)->gameObject()->name());
        return names;
    };
    auto selected = [&](ShopTab& t) { return t.OpenTabButton().selectedImage->activeSelf(); };
    const std::vector<std::string> built = order();
    ASSERT_EQ(built.back(), "Colours") << "the colours in front as built";
    ShowTab(hats());
    EXPECT_EQ(order().back(), "Hats");
    EXPECT_TRUE(selected(hats()));
    EXPECT_FALSE(selected(colours()));
    ShowTab(hats());
    EXPECT_EQ(order().back(), "Hats") << "the front tab stays in front";
    EXPECT_TRUE(selected(hats()));
    // The front panel takes the taps where both panels have a button.
    TapOn(*hats().itemButtons[1]);
    EXPECT_TRUE(hats().itemButtons[1]->selectedImage->activeSelf());
    EXPECT_FALSE(colours().itemButtons[1]->selectedImage->activeSelf());
    ShowTab(colours());
    EXPECT_EQ(order(), built);
    EXPECT_TRUE(selected(colours()));
    EXPECT_FALSE(selected(hats()));
}

TEST_F(ShopViewerTest, ATabButtonWithoutItsTabChangesNothingAndReportsIt) {
    LoadLevel();
    Open();
    hats().OpenTabButton().tabToOpen = nullptr;
    ShowTab(hats());
    ASSERT_EQ(Errors(), std::vector<std::string>{"Reference to shop tab in tab button is null."});
    EXPECT_TRUE(colours().OpenTabButton().selectedImage->activeSelf());
    EXPECT_FALSE(hats().OpenTabButton().selectedImage->activeSelf());
}

TEST_F(ShopViewerTest, TheWindowIsHiddenForGoodWhenTheLevelIsWonOrLost) {
    for (const bool won : {true, false}) {
        LoadLevel();
        Open();
        ShopViewer& window = viewer();
        Templates::Observer& observer = Templates::Observer::Instance();
        observer.OnStartGame.Raise();
        won ? observer.CallOnWinLevel() : observer.CallOnLoseLevel();
        EXPECT_FALSE(Shown(window.container.Get())) << won;
        EXPECT_FALSE(Shown(window.open.Get())) << won;
        EXPECT_FALSE(Shown(window.newItemIndicator.Get())) << won;
        Frames(5);
        EXPECT_FALSE(window.gameObject()->activeSelf()) << "until the next scene load";
    }
}

// A gift puts an item on offer as fresh; the mark next to the open button shows it from the next
// balance change, viewing the item clears it, and closing the shop takes the mark away.
TEST_F(ShopViewerTest, FreshItemsRaiseTheMarkUntilTheyAreViewed) {
    LoadLevel();
    const auto mark = [&] { return viewer().newItemIndicator->activeSelf(); };
    ASSERT_FALSE(mark());
    shopItem("ColorPurple").UnlockToShop();
    EXPECT_FALSE(mark()) << "not refreshed by itself";
    wallet().IncreaseCurrency("Coin", 5);  // a reward while the shop is closed
    EXPECT_TRUE(mark());
    ShopItemButton& purple = item(colours(), "ColorPurple");
    EXPECT_TRUE(purple.isNewItemImage->gameObject()->activeSelf()) << "the tabs were refreshed too";
    EXPECT_TRUE(purple._currencyImage->gameObject()->activeSelf()) << "on offer now";
    EXPECT_TRUE(viewer().tabs[0]->HasFreshItems());
    EXPECT_FALSE(viewer().tabs[1]->HasFreshItems());

    Open();
    Select(colours(), "ColorPurple");
    EXPECT_FALSE(shopItem("ColorPurple").IsFreshInShop());
    EXPECT_FALSE(purple.isNewItemImage->gameObject()->activeSelf());
    EXPECT_TRUE(purple.selectedImage->activeSelf());
    EXPECT_TRUE(mark()) << "re-evaluated when the shop closes";
    Close();
    EXPECT_FALSE(mark());
    for (auto* t : {&colours(), &hats()})
        for (const auto& button : t->itemButtons) EXPECT_FALSE(button->selectedImage->activeSelf());
}

}  // namespace
