// Registering types: names taken from the C++ type, and the mistakes refused at registration.
#include <gtest/gtest.h>

#include "engine/serialize/TypeRegistry.h"

namespace {

class Named : public engine::Behaviour {};
class Clash : public engine::Behaviour {};
class EnabledField : public engine::Behaviour {
  public:
    bool enabled = false;
    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
    }
};
class TwiceListed : public engine::Component {
  public:
    int a = 0;
    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("a", a);
    }
};

TEST(TypeRegistryTest, NamesFollowTheTypeAndMistakesAreRefused) {
    // A registry of its own keeps these registrations, and the refused ones, out of the shared
    // engine::Types().
    engine::TypeRegistry types;
    EXPECT_EQ(types.AddComponent<Named>().name, "Named");
    // Comparing addresses shows that the second call returns the existing entry and not a new one.
    EXPECT_EQ(&types.AddComponent<Named>(), types.FindComponent("Named")) << "registering again is harmless";
    EXPECT_EQ(types.FindComponent(std::type_index(typeid(Named))), types.FindComponent("Named"));
    EXPECT_EQ(types.FindComponent("Clash"), nullptr);

    // Turns a refused registration into its message. An accepted one gives "", which matches none
    // of the expected texts, so a missing refusal fails the test.
    auto refusal = [](auto add) -> std::string {
        try {
            add();
        } catch (const engine::GameError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(refusal([&] { types.AddComponent<Clash>("Named"); }),
              "Two component types are registered as 'Named'");
    // Depends on Named being registered under its own name above; on an empty registry there would
    // be no earlier name to conflict with.
    EXPECT_EQ(refusal([&] { types.AddComponent<Named>("Alias"); }),
              "The component type 'Named' is registered again as 'Alias'");
    EXPECT_EQ(refusal([&] { types.AddComponent<EnabledField>(); }),
              "EnabledField cannot have a field named 'enabled': the name is reserved");
    EXPECT_EQ(refusal([&] { types.AddComponent<TwiceListed>(); }), "TwiceListed lists the field 'a' twice");
}

}  // namespace
