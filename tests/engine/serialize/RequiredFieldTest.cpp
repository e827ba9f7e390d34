// Required references: a file that leaves one empty is refused when it loads, with the file and the
// JSON pointer (at the instance when a prefab leaves it empty); copies are checked as well.
#include "SerializeFixture.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/TypeRegistry.h"

namespace test_support {
namespace {

// Declares types with fields marked kRequired and checks when an empty one is refused and how the
// error names it. A table of scene files goes through Load, and each must fail with its exact line
// and leave no roots. The remaining tests fill the gap by an override, copy a prefab or object
// whose reference is empty, and destroy a target while the game runs. Wired ties the types
// together, holding a single reference, a list of them, Stop records and a Recipe asset.
struct Stop {
    engine::Ref<engine::GameObject> at;
    float wait = 0;
    template <class V>
    void Fields(V& v) {
        v("at", at, engine::kRequired);
        v("wait", wait);
    }
};

// An asset with a required asset of its own. Its gap is reported against the data file that left
// it out, at /Recipe/base in plain.json, though a scene caused the load.
class Recipe : public engine::Asset {
  public:
    std::shared_ptr<Tuning> base;
    template <class V>
    void Fields(V& v) {
        v("base", base, engine::kRequired);
    }
};

// Cannot work without its target: it reaches through it every frame.
class Wired : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<Probe>> probes;
    std::vector<Stop> stops;
    std::shared_ptr<Recipe> recipe;
    template <class V>
    void Fields(V& v) {
        v("target", target, engine::kRequired);
        // On a list the mark applies to the elements: ["A", null] is refused at probes/1, while an
        // empty list passes.
        v("probes", probes, engine::kRequired);
        v("stops", stops);
        v("recipe", recipe);
    }
    void Update() override { target->SetActive(true); }
};

struct RequiredCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* scene;     // scenes/Case.json
    const char* expected;  // the line, with {root} for the assets folder
};

// Two forms of message are expected. A gap in a component written out in a file gets the pointer
// to the field itself, such as /objects/0/components/1/Wired/probes/1. A gap in a prefab's own
// objects, even one made by an override, gets the pointer to the instance, then component, field
// and object: X is /objects/0, so the Socket after it is reported at /objects/1 on 'Plug'.
// Wired[1] counts from zero and means the second Wired. Being disabled or inactive excuses
// nothing.
const RequiredCase kCases[] = {
    {"LeftOut", R"({"objects": [{"components": [{"Wired": {}}]}]})",
     "{root}/scenes/Case.json: /objects/0/components/0/Wired/target: required reference is not set"},
    {"Null", R"({"objects": [{"components": [{"Wired": {"target": null}}]}]})",
     "{root}/scenes/Case.json: /objects/0/components/0/Wired/target: required reference is not set"},
    {"DisabledOnAnInactiveObject",
     R"({"objects": [{"active": false, "components": [{"Wired": {"enabled": false}}]}]})",
     "{root}/scenes/Case.json: /objects/0/components/0/Wired/target: required reference is not set"},
    {"EmptyElementOfAList",
     R"({"objects": [{"name": "A", "components": [{"Probe": {}}, {"Wired": {"target": "A", "probes": ["A", null]}}]}]})",
     "{root}/scenes/Case.json: /objects/0/components/1/Wired/probes/1: required reference is not set"},
    {"InARecordOfAList",
     R"({"objects": [{"name": "A", "components": [{"Wired": {"target": "A", "stops": [{"at": "A"}, {"wait": 1}]}}]}]})",
     "{root}/scenes/Case.json: /objects/0/components/0/Wired/stops/1/at: required reference is not set"},
    {"InADataAsset",
     R"({"objects": [{"name": "A", "components": [{"Wired": {"target": "A", "recipe": "plain"}}]}]})",
     "{root}/data/plain.json: /Recipe/base: required reference is not set"},
    {"LeftEmptyByThePrefab", R"({"objects": [{"name": "X"}, {"prefab": "Socket"}]})",
     "{root}/scenes/Case.json: /objects/1: required reference Wired/target on 'Plug' of prefab 'Socket' is "
     "not "
     "set"},
    {"OverriddenToNull",
     R"({"objects": [{"prefab": "Selfie", "overrides": {"": {"components": {"Wired": {"target": null}}}}}]})",
     "{root}/scenes/Case.json: /objects/0: required reference Wired/target on the root of prefab 'Selfie' is "
     "not set"},
    {"ThroughAVariant", R"({"objects": [{"children": [{"prefab": "SocketVariant"}]}]})",
     "{root}/scenes/Case.json: /objects/0/children/0: required reference Wired/target on 'Plug' of prefab "
     "'SocketVariant' is not set"},
    {"SecondComponentOfAType", R"({"objects": [{"prefab": "Twice"}]})",
     "{root}/scenes/Case.json: /objects/0: required reference Wired[1]/target on the root of prefab 'Twice' "
     "is "
     "not set"},
    {"AddedToAnInstance", R"({"objects": [{"prefab": "Pair", "components": [{"Wired": {}}]}]})",
     "{root}/scenes/Case.json: /objects/0/components/0/Wired/target: required reference is not set"},
};

class RequiredFieldTest : public SerializeTest {
  protected:
    void SetUp() override {
        engine::Types().AddComponent<Wired>();
        engine::Types().AddAsset<Recipe>();
        Write("data/plain.json", R"({"Recipe": {}})");
        // Plug has no target here. The prefab file still loads, and the check comes when an
        // instance or a copy is made, which lets an override fill the gap first.
        Write("prefabs/Socket.json",
              R"({"name": "Socket", "children": [{"name": "Plug", "components": [{"Wired": {}}]}]})");
        // The object is renamed Variant, but errors name the prefab by its file, SocketVariant.
        Write("prefabs/SocketVariant.json", R"({"prefab": "Socket", "name": "Variant"})");
        Write("prefabs/Selfie.json", R"({"name": "Selfie", "components": [{"Wired": {"target": ""}}]})");
        Write("prefabs/Twice.json",
              R"({"name": "Twice", "components": [{"Wired": {"target": ""}}, {"Wired": {}}]})");
        // Has no Wired itself: the instance in the scene adds one, so that gap belongs to the
        // scene file and is reported at the added component.
        Write("prefabs/Pair.json",
              R"({"name": "Pair", "children": [{"name": "A", "components": [{"Probe": {}}]}]})");
    }
};

class RefusedTest : public RequiredFieldTest, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(RefusedTest, IsRefusedWithItsLineAndLeavesNothing) {
    Write("scenes/Case.json", GetParam().scene);
    EXPECT_EQ(Load("Case"), Expected(GetParam().expected));
    EXPECT_TRUE(runtime.activeScene()->roots().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The instance sets what its prefab leaves empty; an empty list is a list without elements to set.
TEST_F(RequiredFieldTest, AnOverrideSetsWhatThePrefabLeavesEmpty) {
    Write(
        "scenes/S.json",
        R"({"objects": [{"name": "T"}, {"prefab": "Socket", "overrides": {"Plug": {"components": {"Wired": {"target": "T"}}}}}]})");
    ASSERT_EQ(Load("S"), "");
    EXPECT_EQ(Get<Wired>("Socket/Plug")->target.Get(), Find("T"));
    EXPECT_TRUE(Get<Wired>("Socket/Plug")->probes.empty());
}

TEST_F(RequiredFieldTest, ACopyOfAPrefabThatLeavesOneEmptyIsRefused) {
    Write("scenes/S.json", R"({"objects": []})");
    ASSERT_EQ(Load("S"), "");
    // Loading succeeds despite the gap; making the copy is what fails. With no scene file
    // involved, the pointer leads into the prefab's own file, where Plug is /children/0.
    auto prefab = assets->LoadPrefab("Socket");
    const std::string error = test_support::ErrorOf([&] { engine::Instantiate(*prefab); });
    EXPECT_EQ(error, Path("prefabs/Socket.json") +
                         ": /children/0/components/0/Wired/target: required reference "
                         "is not set");
    EXPECT_TRUE(runtime.activeScene()->roots().empty());
}

// The template's target lies outside it; once that is destroyed a copy would start without it.
TEST_F(RequiredFieldTest, ACopyWhoseTargetIsDestroyedIsRefused) {
    Write(
        "scenes/S.json",
        R"({"objects": [{"name": "T"}, {"name": "Template", "active": false, "components": [{"Wired": {"target": "T"}}]}]})");
    ASSERT_EQ(Load("S"), "");
    engine::GameObject* original = Find("Template");
    // T is a root of its own, so destroying it leaves Template in place with an empty reference.
    // The copy is made from a live object, so the error gives component, field and object instead
    // of a JSON pointer.
    runtime.DestroyImmediate(Find("T"));
    const std::string error = test_support::ErrorOf([&] { engine::Instantiate(original); });
    EXPECT_EQ(error, "Cannot copy 'Template': required reference Wired/target on the root is not set");
    // The one root left is Template: T is gone and no partial copy was added.
    EXPECT_EQ(runtime.activeScene()->roots().size(), 1u);
}

// Destroyed counts as empty: the step that reaches through it fails with one shared error, each
// frame, and the game goes on.
TEST_F(RequiredFieldTest, ATargetDestroyedAtRunTimeFailsTheStepThatUsesIt) {
    Write("scenes/S.json",
          R"({"objects": [{"name": "T"}, {"name": "W", "components": [{"Wired": {"target": "T"}}]}]})");
    ASSERT_EQ(Load("S"), "");
    Frames(1);
    EXPECT_TRUE(Errors().empty());
    runtime.DestroyImmediate(Find("T"));
    // Two frames give two equal lines: Wired keeps being updated after a failure, and repeats are
    // not merged.
    Frames(2);
    const std::string line =
        "A reference to engine.GameObject is empty: its object is destroyed or was never set.";
    EXPECT_EQ(Errors(), (std::vector<std::string>{line, line}));
}

}  // namespace
}  // namespace test_support
