// Scene files: every kind of field, prefab instances with overrides, references by path, shared data
// assets, hooks after loading, and writing a scene back.
#include <glm/gtc/epsilon.hpp>

#include "SerializeFixture.h"
#include "engine/serialize/JsonLayout.h"
#include "engine/serialize/SceneWriter.h"

using namespace test_support;

namespace {

const char* kTuningA = R"({ "Tuning": { "value": 5, "names": ["a", "b"], "next": "tuning/B" } })";
const char* kTuningB = R"({ "Tuning": { "value": 6, "next": "tuning/A" } })";

// A prefab with an internal reference, used twice with different overrides.
const char* kWallPrefab = R"({
  "name": "Wall",
  "components": [{ "Probe": { "buddy": "Left" } }],
  "children": [
    { "name": "Left", "components": [{ "Probe": { "value": 1, "buddy": "Right" } }] },
    { "name": "Right", "components": [{ "Probe": { "value": 2, "buddy": "" } }] }
  ]
})";

const char* kLevel = R"({
  "objects": [
    {
      "name": "Hero",
      "tag": "Player",
      "layer": 3,
      "position": [1, 2, 3],
      "rotation": [0, 90, 0],
      "scale": [2, 2, 2],
      "components": [{ "Everything": {
        "flag": false, "count": -4, "small": 200, "speed": 0.1, "precise": 0.125, "label": "hi",
        "mood": "Sleepy", "v2": [3, 4], "v3": [5, 6, 7], "colour": [0.5, 0.25, 0, 1], "turn": [0, 45, 0],
        "numbers": [], "switches": [true, false],
        "path": [{ "at": [1, 0, 0], "wait": 0.5, "marker": "Walls/Wall[1]/Left" }, { "at": [2, 0, 0] }],
        "target": "Walls/Wall[0]", "probe": "Walls/Wall[1]/RightSide",
        "tuning": "tuning/A", "spawn": "Wall"
      } }],
      "children": [{ "name": "Hidden", "active": false, "components": [{ "Probe": { "enabled": false } }] }]
    },
    {
      "name": "Walls",
      "children": [
        { "prefab": "Wall" },
        {
          "prefab": "Wall",
          "position": [0, 0, 10],
          "overrides": {
            "Left": { "components": { "Probe": { "value": 10, "buddy": "Hero/Hidden" } } },
            "Right": { "name": "RightSide", "active": false }
          },
          "children": [{ "name": "Sign", "components": [{ "Plain": {} }] }]
        }
      ]
    },
    { "name": "Second", "components": [{ "Everything": { "tuning": "tuning/A", "target": "Hero/Hidden" } }] }
  ]
})";

class SceneFileTest : public SerializeTest {
  protected:
    void SetUp() override {
        Write("data/tuning/A.json", kTuningA);
        Write("data/tuning/B.json", kTuningB);
        Write("prefabs/Wall.json", kWallPrefab);
        Write("scenes/Level.json", kLevel);
    }
    // The two tunings refer to each other; the circle is broken so nothing outlives the test.
    void TearDown() override {
        for (const char* id : {"tuning/A", "tuning/B"})
            std::static_pointer_cast<Tuning>(assets->LoadAsset(id))->next.reset();
    }
};

TEST_F(SceneFileTest, ReadsEveryKindOfField) {
    ASSERT_EQ(Load("Level"), "");
    auto* e = Get<Everything>("Hero");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->flag);
    EXPECT_EQ(e->count, -4);
    EXPECT_EQ(e->small, 200);
    EXPECT_FLOAT_EQ(e->speed, 0.1f);
    EXPECT_DOUBLE_EQ(e->precise, 0.125);
    EXPECT_EQ(e->label, "hi");
    EXPECT_EQ(e->mood, Mood::Sleepy);
    EXPECT_EQ(e->v2, glm::vec2(3, 4));
    EXPECT_EQ(e->v3, glm::vec3(5, 6, 7));
    EXPECT_EQ(e->colour, glm::vec4(0.5f, 0.25f, 0, 1));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(engine::QuatToEuler(e->turn), glm::vec3(0, 45, 0), 1e-3f)));
    EXPECT_TRUE(e->numbers.empty());  // an empty array replaces the default
    EXPECT_EQ(e->switches, (std::vector<bool>{true, false}));
    ASSERT_EQ(e->path.size(), 2u);
    EXPECT_EQ(e->path[0].at, glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(e->path[0].wait, 0.5f);
    EXPECT_EQ(e->path[0].marker.Get(), Find("Walls/Wall[1]/Left"));
    EXPECT_FLOAT_EQ(e->path[1].wait, 0.0f);
    EXPECT_EQ(e->path[1].marker.Get(), nullptr);
    EXPECT_EQ(e->target.Get(), Find("Walls/Wall[0]"));
    EXPECT_EQ(e->probe.Get(), Get<Probe>("Walls/Wall[1]/RightSide"));
    ASSERT_NE(e->spawn, nullptr);
    EXPECT_EQ(e->spawn->id, "Wall");

    auto* hero = Find("Hero");
    EXPECT_EQ(hero->tag(), "Player");
    EXPECT_EQ(hero->layer(), 3);
    EXPECT_EQ(hero->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(hero->transform()->localScale(), glm::vec3(2, 2, 2));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(hero->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_FALSE(Find("Hero/Hidden")->activeSelf());
    EXPECT_FALSE(Get<Probe>("Hero/Hidden")->enabled());
}

TEST_F(SceneFileTest, DataAssetsAreLoadedOnceAndShared) {
    ASSERT_EQ(Load("Level"), "");
    auto a = Get<Everything>("Hero")->tuning;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a.get(), Get<Everything>("Second")->tuning.get());
    EXPECT_EQ(a->id, "tuning/A");
    EXPECT_EQ(a->names, (std::vector<std::string>{"a", "b"}));
    // Assets that refer to each other in a circle still load, each once.
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->value, 6);
    EXPECT_EQ(a->next->next.get(), a.get());
    // Run-time state on the shared asset survives a reload of the scene.
    a->value = 99;
    ASSERT_EQ(Load("Level"), "");
    EXPECT_EQ(Get<Everything>("Hero")->tuning->value, 99);
}

TEST_F(SceneFileTest, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
    ASSERT_EQ(Load("Level"), "");
    auto* first = Find("Walls/Wall[0]");
    auto* second = Find("Walls/Wall[1]");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->transform()->localPosition(), glm::vec3(0, 0, 10));
    // Overridden fields change, the others keep the prefab's values.
    EXPECT_EQ(Get<Probe>("Walls/Wall[0]/Left")->value, 1);
    EXPECT_EQ(Get<Probe>("Walls/Wall[1]/Left")->value, 10);
    EXPECT_EQ(Get<Probe>("Walls/Wall[1]/RightSide")->value, 2);
    EXPECT_FALSE(Find("Walls/Wall[1]/RightSide")->activeSelf());
    // Each instance's internal references point into that instance.
    EXPECT_EQ(Get<Probe>("Walls/Wall[0]/Left")->buddy.Get(), Get<Probe>("Walls/Wall[0]/Right"));
    EXPECT_EQ(Get<Probe>("Walls/Wall[1]/Right"), nullptr);
    // A reference written in the instance's override is a path of the scene.
    EXPECT_EQ(Get<Probe>("Walls/Wall[1]/Left")->buddy.Get(), Get<Probe>("Hero/Hidden"));
    // "" is the prefab's root.
    EXPECT_EQ(Get<Probe>("Walls/Wall[1]/RightSide")->buddy.Get(), Get<Probe>("Walls/Wall[1]"));
    EXPECT_EQ(Get<Probe>("Walls/Wall[0]")->buddy.Get(), Get<Probe>("Walls/Wall[0]/Left"));
    ASSERT_NE(Find("Walls/Wall[1]/Sign"), nullptr);
    EXPECT_NE(Find("Walls/Wall[1]/Sign")->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(Find("Walls/Wall[0]")->children().size(), 2u);
}

TEST_F(SceneFileTest, HooksRunAfterTheWholeFileIsBuilt) {
    ASSERT_EQ(Load("Level"), "");
    // Awake and OnEnable in scene order; inactive and disabled ones wait.
    EXPECT_EQ(Probe::Events(),
              (std::vector<std::string>{"Wall.Awake", "Wall.OnEnable", "Left.Awake", "Left.OnEnable",
                                        "Right.Awake", "Right.OnEnable", "Wall.Awake", "Wall.OnEnable",
                                        "Left.Awake", "Left.OnEnable"}));
    Probe::Events().clear();
    Frames(1);
    EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"Wall.Start", "Left.Start", "Right.Start",
                                                         "Wall.Start", "Left.Start"}));
}

// Load → write → load → write: the two writes are the same document, and the second scene has the
// same objects and values as the first.
TEST_F(SceneFileTest, WritingAndReadingAgainGivesTheSameScene) {
    ASSERT_EQ(Load("Level"), "");
    engine::Json first = engine::WriteScene(*runtime.activeScene());
    const std::string text = engine::FormatJson(first);
    EXPECT_EQ(engine::Json::parse(text), first);
    EXPECT_NE(text.find("\"position\": [1, 2, 3],\n"), std::string::npos) << "short arrays stay on one line";
    Write("scenes/Again.json", text);
    ASSERT_EQ(Load("Again"), "");
    engine::Json second = engine::WriteScene(*runtime.activeScene());
    EXPECT_EQ(first.dump(2), second.dump(2));

    auto* e = Get<Everything>("Hero");
    EXPECT_EQ(e->mood, Mood::Sleepy);
    EXPECT_FLOAT_EQ(e->speed, 0.1f);
    EXPECT_EQ(e->probe.Get(), Get<Probe>("Walls/Wall[1]/RightSide"));
    EXPECT_EQ(e->path[0].marker.Get(), Find("Walls/Wall[1]/Left"));
    EXPECT_EQ(e->tuning->id, "tuning/A");
    EXPECT_FALSE(Find("Hero/Hidden")->activeSelf());
    EXPECT_FALSE(Get<Probe>("Hero/Hidden")->enabled());
    // Written numbers are the short decimals of the floats, not their double expansions.
    EXPECT_NE(first.dump().find("\"speed\":0.1,"), std::string::npos);
}

// A prefab holding an instance of another: the outer prefab's overrides and references reach into
// the inner one by paths of the outer file.
TEST_F(SceneFileTest, PrefabsNestInstancesOfOtherPrefabs) {
    Write("prefabs/Tower.json", R"({
      "name": "Tower",
      "components": [{ "Probe": { "buddy": "Base/Left" } }],
      "children": [{ "prefab": "Wall", "name": "Base", "overrides": { "Left": { "components": { "Probe": { "value": 7 } } } } }]
    })");
    Write("scenes/Towers.json",
          R"({"objects": [{ "prefab": "Tower" }, { "prefab": "Tower", "name": "Other" }]})");
    ASSERT_EQ(Load("Towers"), "");
    for (const char* tower : {"Tower", "Other"}) {
        const std::string root = tower;
        EXPECT_EQ(Get<Probe>(root + "/Base/Left")->value, 7);
        EXPECT_EQ(Get<Probe>(root)->buddy.Get(), Get<Probe>(root + "/Base/Left"));
        EXPECT_EQ(Get<Probe>(root + "/Base/Left")->buddy.Get(), Get<Probe>(root + "/Base/Right"));
    }
}

// One object tree written as a prefab and used again: "" stands for its root.
TEST_F(SceneFileTest, AnObjectWrittenAsAPrefabBuildsTheSameTree) {
    ASSERT_EQ(Load("Level"), "");
    Write("prefabs/Saved.json", engine::WritePrefab(*Find("Walls/Wall[0]")).dump(2));
    Write("scenes/Reuse.json", R"({"objects": [{ "prefab": "Saved" }]})");
    ASSERT_EQ(Load("Reuse"), "");
    EXPECT_EQ(Get<Probe>("Wall")->buddy.Get(), Get<Probe>("Wall/Left"));
    EXPECT_EQ(Get<Probe>("Wall/Right")->buddy.Get(), Get<Probe>("Wall"));
}

// A reference that leaves the tree being written, or names a second component of one type, has no
// path that reads back as the same target.
TEST_F(SceneFileTest, WritingRefusesReferencesItCannotNameByPath) {
    ASSERT_EQ(Load("Level"), "");
    EXPECT_THROW(engine::WritePrefab(*Find("Walls/Wall[1]")),
                 engine::GameError);  // Left refers to Hero/Hidden
    // Nor can it name the second of two components of one type on an object.
    auto* left = Find("Walls/Wall[0]/Left");
    Get<Probe>("Walls/Wall[0]")->buddy = left->AddComponent<Probe>();
    EXPECT_THROW(engine::WritePrefab(*Find("Walls/Wall[0]")), engine::GameError);
}

}  // namespace
