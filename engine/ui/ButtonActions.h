#pragma once
// Operations a button can call, named in scene files: a button's "onClick" list holds entries
// {"target": "<object path>", "action": "FinishPanel.Next"} and, for an operation taking a number,
// "argument". The game registers the operations once at start-up:
//
//   engine::ui::ButtonActions::Add("FinishPanel.Next", &Templates::UI::FinishPanel::Next);
//
// An action finds its component on the target object when the button is clicked.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/ReadContext.h"

namespace engine::ui {

struct ButtonAction {
    Ref<GameObject> target;
    std::string action;
    float argument = 0;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("action", action);
        v("argument", argument);
    }

    // The action must be a registered one: a file that names another is refused when it loads.
    void CheckContent(ReadContext& context) const;
};

class ButtonActions {
  public:
    using Function = std::function<void(GameObject& target, float argument)>;

    // An operation without arguments, or with one int, float or bool argument.
    template <class T, class... Arg>
    static void Add(const std::string& name, void (T::*operation)(Arg...)) {
        static_assert(sizeof...(Arg) <= 1, "an action takes at most one argument");
        Table()[name] = [name, operation](GameObject& target, [[maybe_unused]] float argument) {
            T* component = target.GetComponent<T>();
            if (!component)
                throw GameError("Button action '" + name + "': '" + target.name() +
                                "' has no such component");
            if constexpr (sizeof...(Arg) == 0) {
                (component->*operation)();
            } else {
                (component->*operation)(Convert<std::remove_cvref_t<Arg>...>(argument));
            }
        };
    }

    static const Function* Find(std::string_view name) {
        auto it = Table().find(std::string(name));
        return it == Table().end() ? nullptr : &it->second;
    }

  private:
    template <class A>
    static A Convert(float argument) {
        if constexpr (std::is_same_v<A, bool>) {
            return argument != 0;
        } else {
            static_assert(std::is_arithmetic_v<A>, "an action's argument is a number or a bool");
            return static_cast<A>(argument);
        }
    }
    static std::map<std::string, Function>& Table() {
        static std::map<std::string, Function> table;
        return table;
    }
};

}  // namespace engine::ui
