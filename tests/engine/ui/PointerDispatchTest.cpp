/*
 * Checks which button receives a press, when it clicks, and whether the world behind the UI sees
 * the press too. A probe and the buttons write to one shared list, so a single comparison covers
 * both who reacted and in what order. Build loads a scene and joins the recording listeners, and
 * input is then injected through Tap or the pointer calls. Input takes effect when a frame runs,
 * so expectations follow a call to Frames or Tap, except where Click is called directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using test_support::MakeButton;
using test_support::MakeCanvas;

// Notes in Update whether the frame's press was taken by the UI. Made before any canvas, so it
// runs before them in every frame, as the game's tap-to-start does.
class WorldTapProbe : public engine::Behaviour {
  public:
    // Points at the fixture's list, so it has to be set before the first Update.
    std::vector<std::string>* out = nullptr;
    void Update() override {
        // Writes one entry in the frame where the press begins and none while it is held, which is
        // why a longer press adds no further entries.
        if (runtime().input().GetMouseButtonDown())
            out->push_back(runtime().input().pressTakenByUi() ? "ui" : "world");
    }
};

struct PointerDispatch : test_support::EngineFixture, ::testing::Test {
    std::vector<std::string> events;
    std::vector<Button*> buttons;
    // Gives each scene built within one test its own name.
    int scenes = 0;

    // Listeners are joined after loading, for all entries in buttons. A test that builds twice
    // must clear that list first, since its old pointers belong to the previous scene. Buttons
    // made without Add are not recorded by name.
    void Build(const std::function<void(engine::Runtime&)>& build) {
        LoadScene("ui" + std::to_string(++scenes), [this, build](engine::Runtime& rt) {
            rt.CreateGameObject("Probe")->AddComponent<WorldTapProbe>()->out = &events;
            build(rt);
        });
        for (Button* b : buttons) {
            const std::string name = b->gameObject()->name();
            // The name is copied into the listener because the local variable is gone by the time
            // of the click.
            b->onClick.Join(b, [this, name] { events.push_back(name); });
        }
    }
    Button* Add(engine::Runtime& rt, const std::string& name, engine::GameObject* parent, glm::vec2 centre,
                glm::vec2 size) {
        buttons.push_back(MakeButton(rt, name, parent, centre, size));
        return buttons.back();
    }
    // The screen size is static and would otherwise carry over into the next test.
    void TearDown() override { Canvas::SetScreenSize(Canvas::kReferenceResolution); }
};

TEST_F(PointerDispatch, APressGoesToTheTopmostButtonThatCanTakeIt) {
    Build([&](engine::Runtime& rt) {
        // Sorted above the other canvas although it comes first in the scene.
        auto* high = MakeCanvas(rt, "High", 5);
        auto* low = MakeCanvas(rt, "Low", 0);
        Add(rt, "lowCanvas", low, {900, 900}, {100, 100});
        Add(rt, "highCanvas", high, {900, 900}, {100, 100});
        Button* back = Add(rt, "back", low, {500, 500}, {300, 300});
        // Covers 470 to 570, so (520, 520) hits both it and back, while (420, 420) hits back
        // alone.
        Add(rt, "front", low, {520, 520}, {100, 100});             // a later sibling is on top
        Add(rt, "child", back->gameObject(), {40, 40}, {40, 40});  // a child over its parent, at (390, 390)
        Add(rt, "under", low, {300, 700}, {100, 100});
        Add(rt, "disabled", low, {300, 700}, {100, 100})->interactable = false;
    });
    struct Case {
        glm::vec2 at;
        std::vector<std::string> expected;
    } cases[] = {
        {{520, 520}, {"ui", "front"}}, {{420, 420}, {"ui", "back"}},
        {{390, 390}, {"ui", "child"}}, {{900, 900}, {"ui", "highCanvas"}},
        {{300, 700}, {"ui", "under"}},  // the non-interactable button above takes nothing
        {{50, 1800}, {"world"}},
    };
    for (const Case& c : cases) {
        events.clear();
        // The press is seen by the probe before the release clicks, so ui comes ahead of the
        // button's name in the expected lists.
        Tap(c.at);
        EXPECT_EQ(events, c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(PointerDispatch, MovingAnObjectToTheEndOfItsSiblingsPutsItOnTop) {
    Button* first = nullptr;
    Build([&](engine::Runtime& rt) {
        auto* canvas = MakeCanvas(rt);
        first = Add(rt, "first", canvas, {500, 500}, {200, 200});
        Add(rt, "second", canvas, {500, 500}, {200, 200});
        Add(rt, "third", canvas, {900, 900}, {100, 100});
    });
    Tap({500, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"ui", "second"}));
    // Sibling order decides which of two overlapping buttons is on top, so moving first to the end
    // takes the click away from second without a reload.
    first->transform()->SetAsLastSibling();
    const engine::Transform* canvas = first->transform()->parent();
    EXPECT_EQ(canvas->GetChild(0)->gameObject()->name(), "second") << "the others keep their order";
    EXPECT_EQ(canvas->GetChild(1)->gameObject()->name(), "third");
    EXPECT_EQ(canvas->GetChild(2), first->transform());
    events.clear();
    Tap({500, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"ui", "first"}));
}

TEST_F(PointerDispatch, AButtonHiddenOrLockedByACanvasGroupTakesNothing) {
    struct Case {
        CanvasGroup::Effect group;
        std::vector<std::string> expected;
    } cases[] = {
        {{1, true, true}, {"ui", "button"}}, {{0.5f, true, true}, {"ui", "button"}},
        {{1, false, true}, {"world"}},       {{1, true, false}, {"world"}},
        {{0, true, true}, {"world"}},
    };
    // The group's settings reach the button below it. Half transparent still takes the press,
    // while fully transparent, not interactable or not blocking lets it through to the world.
    for (const Case& c : cases) {
        // Drops the pointers into the scene that the next Build replaces.
        buttons.clear();
        events.clear();
        Build([&](engine::Runtime& rt) {
            auto* canvas = MakeCanvas(rt);
            auto* panel = rt.CreateGameObject("Panel", canvas);
            panel->AddComponent<engine::ui::RectTransform>()->StretchToParent();
            auto* group = panel->AddComponent<CanvasGroup>();
            group->alpha = c.group.alpha;
            group->interactable = c.group.interactable;
            group->blocksRaycasts = c.group.blocksRaycasts;
            Add(rt, "button", panel, {500, 500}, {200, 200});
        });
        Tap({500, 500});
        EXPECT_EQ(events, c.expected) << "alpha " << c.group.alpha << " interactable " << c.group.interactable
                                      << " blocks " << c.group.blocksRaycasts;
    }
}

TEST_F(PointerDispatch, AClickNeedsTheReleaseOverTheButtonThatTookThePress) {
    Build([&](engine::Runtime& rt) {
        auto* canvas = MakeCanvas(rt);
        Add(rt, "a", canvas, {200, 200}, {100, 100});
        Add(rt, "b", canvas, {600, 200}, {100, 100});
    });
    // Press on a, drag to b and let go: the press was the UI's throughout, and nothing clicks.
    runtime.input().PointerPressed({200, 200});
    // Each step gets its own frame, so the press is already tied to button a when the pointer
    // moves.
    Frames(1);
    runtime.input().PointerMoved({600, 200});
    Frames(1);
    EXPECT_TRUE(runtime.input().pressTakenByUi());
    runtime.input().PointerReleased({600, 200});
    Frames(1);
    // The release frame still belongs to the UI, so world code that acts on a release does not
    // react to the end of a UI press.
    EXPECT_TRUE(runtime.input().pressTakenByUi());
    EXPECT_EQ(events, (std::vector<std::string>{"ui"}));
    Frames(1);
    EXPECT_FALSE(runtime.input().pressTakenByUi()) << "the next frame is the world's again";

    // A button switched off during its press does not click.
    events.clear();
    runtime.input().PointerPressed({200, 200});
    Frames(1);
    // Switched off after it took the press and before the release, so it must be checked again at
    // the moment of the click.
    buttons[0]->gameObject()->SetActive(false);
    runtime.input().PointerReleased({200, 200});
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ui"}));

    // Press and release within one frame still click, before the frame's Update.
    events.clear();
    runtime.input().PointerPressed({600, 200});
    runtime.input().PointerReleased({600, 200});
    Frames(1);
    // The click comes first here because both events are handled before Update, where the probe
    // writes. With a frame between press and release the order is reversed.
    EXPECT_EQ(events, (std::vector<std::string>{"b", "ui"}));
}

TEST_F(PointerDispatch, ScreenPixelsMapThroughTheCanvasScale) {
    Canvas::SetScreenSize({540, 960});
    Build([&](engine::Runtime& rt) { Add(rt, "button", MakeCanvas(rt), {800, 1600}, {100, 100}); });
    Tap({800, 1600});
    EXPECT_EQ(events, (std::vector<std::string>{"world"})) << "canvas units are not screen pixels";
    events.clear();
    // At half scale the button's centre (800, 1600) is shown at pixel (400, 800). The first tap
    // used the canvas numbers and fell outside the 540 by 960 screen.
    Tap({400, 800});
    EXPECT_EQ(events, (std::vector<std::string>{"ui", "button"}));
}

// An ordinary object, not a component. It has two methods so that entries with the same object but
// different methods can be told apart.
struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnClick() { out->push_back(name); }
    void Other() { out->push_back(name + ".other"); }
};

TEST_F(PointerDispatch, ClickListenersJoinAndLeaveByIdentity) {
    Button* button = nullptr;
    Build([&](engine::Runtime& rt) {
        // Made with MakeButton instead of Add, so Build joins no listener of its own and the list
        // shows just those joined below.
        button = MakeButton(rt, "button", MakeCanvas(rt), {500, 500}, {100, 100});
    });
    Listener first{&events, "first"}, second{&events, "second"};
    button->onClick.Join(&first, &Listener::OnClick);
    button->onClick.Join(&second, &Listener::OnClick);
    button->onClick.Join(&first, &Listener::Other);
    // Joining the same pair twice is allowed and gives two entries.
    button->onClick.Join(&first, &Listener::OnClick);
    int token = 0;
    // A lambda cannot be compared, so the address of token serves as its identity for leaving
    // later.
    button->onClick.Join(&token, [&] { events.push_back("lambda"); });

    button->onClick.Leave(&first, &Listener::OnClick);  // only the later of first's two OnClick entries
    button->onClick.Leave(&second, &Listener::Other);   // never joined: nothing changes
    Tap({500, 500});
    // The position of first shows which entry was removed: had the earlier one gone, first would
    // come after first.other.
    EXPECT_EQ(events, (std::vector<std::string>{"ui", "first", "second", "first.other", "lambda"}));

    events.clear();
    // Leaving by the object alone, without a method, removes the lambda.
    button->onClick.Leave(&token);
    button->interactable = false;
    // Click is called directly, without a press, so no ui entry appears. The locked call adds
    // nothing, and the list below comes from the second call alone.
    button->Click();
    button->interactable = true;
    button->Click();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "first.other"}))
        << "Click on a locked button does nothing";
}

}  // namespace
