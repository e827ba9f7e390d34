/*
 * Checks that named actions listed on a button are bound to component methods and run in list
 * order when the button is clicked. Actions are registered once by name, the scene then gives the
 * button its list, and a simulated press and release triggers it. The Counter component records
 * what reached it, and the log shows which entries failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/ui/ButtonActions.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::ui::ButtonAction;
using engine::ui::ButtonActions;

class Counter : public engine::Behaviour {
  public:
    // Keeps order as well as content, so one comparison shows which actions ran, with what
    // argument, and where the click stopped.
    std::vector<std::string> calls;
    void Bump() { calls.push_back("bump"); }
    void Set(int v) { calls.push_back("set " + std::to_string(v)); }
    void Toggle(bool on) { calls.push_back(on ? "on" : "off"); }
};

struct ButtonActionsTest : test_support::EngineFixture, ::testing::Test {
    // Runs once before the suite's tests. The names must be registered before a scene loads,
    // because a button looks up its actions when it wakes.
    static void SetUpTestSuite() {
        ButtonActions::Add("Counter.Bump", &Counter::Bump);
        ButtonActions::Add("Counter.Set", &Counter::Set);
        ButtonActions::Add("Counter.Toggle", &Counter::Toggle);
    }
};

TEST_F(ButtonActionsTest, AButtonCallsTheActionsItsFileNamesInOrder) {
    Counter* counter = nullptr;
    engine::GameObject* plain = nullptr;
    LoadScene("actions", [&](engine::Runtime& rt) {
        auto* canvas = test_support::MakeCanvas(rt);
        counter = rt.CreateGameObject("Counter")->AddComponent<Counter>();
        plain = rt.CreateGameObject("Plain");
        auto* button = test_support::MakeButton(rt, "Button", canvas, {500, 500}, {200, 200});
        // What a scene file's "onClick" list gives; it is joined when the button wakes.
        button->onClickActions = {
            ButtonAction{counter->gameObject(), "Counter.Set", 7.9f},
            ButtonAction{counter->gameObject(), "Counter.Bump"},
            ButtonAction{counter->gameObject(), "Counter.Missing"},
            ButtonAction{plain, "Counter.Bump"},
            ButtonAction{counter->gameObject(), "Counter.Toggle", 1},
        };
    });
    // Checked before any click: the unknown name is reported while the scene loads, and the entry
    // is then skipped without stopping those after it.
    EXPECT_TRUE(log.Contains("Button 'Button' calls the unknown action 'Counter.Missing'"));
    runtime.input().PointerPressed({500, 500});
    runtime.input().PointerReleased({500, 500});
    Frames(1);
    // The stored number 7.9 reaches the int parameter as 7. Counter.Toggle is missing from the
    // list because the entry before it failed on Plain.
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"set 7", "bump"}))
        << "a target without the component is an error that abandons the rest of the click";
    EXPECT_TRUE(log.Contains("Button action 'Counter.Bump': 'Plain' has no such component"));
}

}  // namespace
