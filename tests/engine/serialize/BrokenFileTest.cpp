// A bad file is refused as a whole with one line: the file, the JSON pointer and what is wrong.
#include <sys/stat.h>

#include "SerializeFixture.h"

using namespace test_support;

namespace {

struct BrokenCase {
    const char* name;
    const char* scene;     // scenes/Case.json
    const char* expected;  // the line, with {root} for the assets folder
};

const BrokenCase kCases[] = {
    {"NotJson", "{\"objects\": [",
     "{root}/scenes/Case.json: /: not valid JSON: parse error at line 1, column 14: syntax error while "
     "parsing value - unexpected end of input; expected '[', '{', or a literal"},
    {"NotAScene", "[]", "{root}/scenes/Case.json: /: expected an object, found an array"},
    {"UnknownSceneKey", "{\"objects\": [], \"extra\": 1}",
     "{root}/scenes/Case.json: /extra: unknown key 'extra' of a scene"},
    {"UnknownObjectKey", "{\"objects\": [{\"nmae\": \"A\"}]}",
     "{root}/scenes/Case.json: /objects/0/nmae: unknown key 'nmae' of an object"},
    {"UnknownComponentType", "{\"objects\": [{\"components\": [{\"Probee\": {}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Probee: unknown component type 'Probee'"},
    {"ComponentNotOneKey", "{\"objects\": [{\"components\": [{\"Probe\": {}, \"Plain\": {}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0: expected {\"ComponentType\": {fields}}"},
    {"UnknownField", "{\"objects\": [{\"components\": [{\"Probe\": {\"valeu\": 1}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Probe/valeu: unknown field 'valeu' of Probe"},
    {"UnknownFieldInRecord",
     "{\"objects\": [{\"components\": [{\"Everything\": {\"path\": [{}, {\"wiat\": 1}]}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/path/1/wiat: unknown field 'wiat' of "
     "Waypoint"},
    {"StringForInt", "{\"objects\": [{\"components\": [{\"Probe\": {\"value\": \"one\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Probe/value: expected a whole number, found a string"},
    {"FractionForInt", "{\"objects\": [{\"components\": [{\"Probe\": {\"value\": 1.5}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Probe/value: expected a whole number, found a number "
     "with a fraction"},
    {"IntOutOfRange", "{\"objects\": [{\"components\": [{\"Everything\": {\"small\": 300}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/small: number out of range"},
    {"NumberForBool", "{\"objects\": [{\"active\": 1}]}",
     "{root}/scenes/Case.json: /objects/0/active: expected true or false, found a number"},
    {"UnknownEnumName", "{\"objects\": [{\"components\": [{\"Everything\": {\"mood\": \"Happy\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/mood: unknown value 'Happy' of Mood "
     "(expected one of: Calm, Angry, Sleepy)"},
    {"NumberForEnum", "{\"objects\": [{\"components\": [{\"Everything\": {\"mood\": 1}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/mood: expected the name of a value, found "
     "a number"},
    {"ShortVector", "{\"objects\": [{\"position\": [1, 2]}]}",
     "{root}/scenes/Case.json: /objects/0/position: expected an array of 3 numbers"},
    {"TextInVector", "{\"objects\": [{\"scale\": [1, \"2\", 3]}]}",
     "{root}/scenes/Case.json: /objects/0/scale/1: expected a number, found a string"},
    {"NoEnabledFlag", "{\"objects\": [{\"components\": [{\"Plain\": {\"enabled\": false}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Plain/enabled: this component has no enabled flag"},
    {"TransformAsComponent", "{\"objects\": [{\"components\": [{\"Transform\": {}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Transform: every object has its Transform already: "
     "use position, rotation, scale"},
    {"MissingObject", "{\"objects\": [{\"components\": [{\"Everything\": {\"target\": \"Nobody\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/target: reference to 'Nobody': no object "
     "named 'Nobody'"},
    {"MissingChild",
     "{\"objects\": [{\"name\": \"A\", \"components\": [{\"Everything\": {\"target\": \"A/B\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/target: reference to 'A/B': no object "
     "named 'B' under 'A'"},
    {"MissingComponent",
     "{\"objects\": [{\"name\": \"A\", \"components\": [{\"Everything\": {\"probe\": \"A\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/probe: reference to 'A': has no component "
     "Probe"},
    {"AmbiguousReference",
     "{\"objects\": [{\"name\": \"Twin\"}, {\"name\": \"Twin\"}, {\"components\": [{\"Everything\": "
     "{\"target\": \"Twin\"}}]}]}",
     "{root}/scenes/Case.json: /objects/2/components/0/Everything/target: reference to 'Twin': 2 objects are "
     "named 'Twin'; write 'Twin[0]' for the first"},
    {"IndexPastTheEnd",
     "{\"objects\": [{\"name\": \"Twin\"}, {\"components\": [{\"Everything\": {\"target\": \"Twin[1]\"}}]}]}",
     "{root}/scenes/Case.json: /objects/1/components/0/Everything/target: reference to 'Twin[1]': only 1 "
     "objects are named 'Twin'"},
    {"MissingAsset", "{\"objects\": [{\"components\": [{\"Everything\": {\"tuning\": \"nope\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/tuning: no data asset 'nope' "
     "({root}/data/nope.json)"},
    {"AssetOfAnotherType", "{\"objects\": [{\"components\": [{\"Everything\": {\"tuning\": \"other\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/tuning: asset 'other' is a OtherTuning, "
     "not a Tuning"},
    {"BadAssetFile", "{\"objects\": [{\"components\": [{\"Everything\": {\"tuning\": \"bad\"}}]}]}",
     "{root}/data/bad.json: /Tuning/value: expected a whole number, found a string"},
    {"UnknownAssetType", "{\"objects\": [{\"components\": [{\"Everything\": {\"tuning\": \"odd\"}}]}]}",
     "{root}/data/odd.json: /Oddity: unknown asset type 'Oddity'"},
    {"AssetReferringToAnObject",
     "{\"objects\": [{\"components\": [{\"Everything\": {\"tuning\": \"owned\"}}]}]}",
     "{root}/data/owned.json: /Tuning/owner: a data asset cannot refer to scene objects"},
    {"UnsafeAssetId", "{\"objects\": [{\"components\": [{\"Everything\": {\"tuning\": \"../secret\"}}]}]}",
     "{root}/scenes/Case.json: /objects/0/components/0/Everything/tuning: invalid asset id '../secret'"},
    {"MissingPrefab", "{\"objects\": [{\"prefab\": \"Ghost\"}]}",
     "{root}/scenes/Case.json: /objects/0/prefab: no prefab 'Ghost' ({root}/prefabs/Ghost.json)"},
    {"PrefabContainsItself", "{\"objects\": [{\"prefab\": \"Loop\"}]}",
     "{root}/prefabs/Loop.json: /children/0/prefab: prefab 'Loop' contains itself"},
    {"BadFieldInPrefab", "{\"objects\": [{\"prefab\": \"Broken\"}]}",
     "{root}/prefabs/Broken.json: /components/0/Probe/value: expected a whole number, found true or false"},
    {"OverrideOfMissingChild", "{\"objects\": [{\"prefab\": \"Pair\", \"overrides\": {\"Nope\": {}}}]}",
     "{root}/scenes/Case.json: /objects/0/overrides/Nope: no object 'Nope' in the prefab: no object named "
     "'Nope'"},
    {"OverrideOfMissingComponent",
     "{\"objects\": [{\"prefab\": \"Pair\", \"overrides\": {\"A\": {\"components\": {\"Probe[1]\": {}}}}}]}",
     "{root}/scenes/Case.json: /objects/0/overrides/A/components/Probe[1]: object 'A' has no component "
     "'Probe[1]'"},
    {"OverrideWithUnknownField",
     "{\"objects\": [{\"prefab\": \"Pair\", \"overrides\": {\"A\": {\"components\": {\"Probe\": {\"vlaue\": "
     "2}}}}}]}",
     "{root}/scenes/Case.json: /objects/0/overrides/A/components/Probe/vlaue: unknown field 'vlaue' of "
     "Probe"},
    {"SameComponentOverriddenTwice",
     "{\"objects\": [{\"prefab\": \"Pair\", \"overrides\": {\"A\": {\"components\": {\"Probe\": {}}}, "
     "\"A[0]\": {\"components\": {\"Probe[0]\": {}}}}}]}",
     "{root}/scenes/Case.json: /objects/0/overrides/A[0]/components/Probe[0]: this component is already "
     "overridden under another key"},
};

class BrokenFileTest : public SerializeTest, public ::testing::WithParamInterface<BrokenCase> {
  protected:
    void SetUp() override {
        Write("data/other.json", R"({"OtherTuning": {}})");
        Write("data/bad.json", R"({"Tuning": {"value": "x"}})");
        Write("data/odd.json", R"({"Oddity": {}})");
        Write("data/owned.json", R"({"Tuning": {"owner": "Somebody"}})");
        Write("prefabs/Loop.json", R"({"name": "L", "children": [{"prefab": "Loop"}]})");
        Write("prefabs/Broken.json", R"({"components": [{"Probe": {"value": true}}]})");
        Write("prefabs/Pair.json",
              R"({"name": "Pair", "children": [{"name": "A", "components": [{"Probe": {}}]}]})");
    }
};

TEST_P(BrokenFileTest, IsRefusedWithItsLineAndLeavesNothing) {
    Write("scenes/Case.json", GetParam().scene);
    EXPECT_EQ(Load("Case"), Expected(GetParam().expected));
    EXPECT_TRUE(runtime.activeScene()->roots().empty());
    EXPECT_TRUE(Probe::Events().empty()) << "no hooks run for a refused file";
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Files of any shape, however large or deep, get their one short line; nothing runs out of stack.
TEST_F(SerializeTest, FilesOfHostileShapesAreRefusedWithAShortLine) {
    for (int i = 0; i < 40; ++i)
        Write("prefabs/Nest" + std::to_string(i) + ".json",
              R"({"children": [{"prefab": "Nest)" + std::to_string(i + 1) + R"("}]})");
    Write("prefabs/Nest40.json", "{}");
    Write("prefabs/Self.json", R"({"prefab": "Self"})");
    Write("prefabs/Ping.json", R"({"prefab": "Pong", "name": "Ping"})");
    Write("prefabs/Pong.json", R"({"prefab": "Ping"})");
    const std::string longKey(100000, 'k');
    const std::string excerpt = std::string(60, 'k') + "…";
    struct Case {
        const char* name;
        std::string scene;
        std::string expected;
    };
    const Case cases[] = {
        {"deep arrays", R"({"objects": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}",
         Path("scenes/Case.json") + ": /: nested deeper than 128 levels"},
        {"deep children",
         R"({"objects": [)" +
             [] {
                 std::string nested;
                 for (int i = 0; i < 5000; ++i) nested += R"({"children": [)";
                 for (int i = 0; i < 5000; ++i) nested += "]}";
                 return nested;
             }() +
             "]}",
         Path("scenes/Case.json") + ": /: nested deeper than 128 levels"},
        {"prefabs nesting each other", R"({"objects": [{"prefab": "Nest0"}]})",
         Path("prefabs/Nest31.json") + ": /children/0: objects nested deeper than 64 levels"},
        {"a number too large", R"({"objects": [{"position": [1e400, 0, 0]}]})",
         Path("scenes/Case.json") + ": /: not valid JSON: number overflow parsing '1e400'"},
        {"a long unknown key", R"({"objects": [{")" + longKey + R"(": 1}]})",
         Path("scenes/Case.json") + ": /objects/0/" + excerpt + ": unknown key '" + excerpt +
             "' of an object"},
        {"a long unterminated string", R"({"objects": [{"name": ")" + longKey,
         Path("scenes/Case.json") +
             ": /: not valid JSON: parse error at line 1, column 100024: syntax error while parsing value - "
             "invalid string: missing closing quote; last read: '\"" +
             std::string(59, 'k') + "…'"},
        {"a variant of itself", R"({"objects": [{"prefab": "Self"}]})",
         Path("prefabs/Self.json") + ": /prefab: prefab 'Self' is a variant of itself"},
        {"a circle of variants", R"({"objects": [{"prefab": "Ping"}]})",
         Path("prefabs/Pong.json") + ": /prefab: prefab variants in a circle: 'Ping' → 'Pong' → 'Ping'"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // One file per case: the database keeps what it parsed.
        const std::string name = "Case" + std::to_string(i++);
        Write("scenes/" + name + ".json", c.scene);
        std::string expected = c.expected;
        if (auto at = expected.find("scenes/Case.json"); at != std::string::npos)
            expected.replace(at, 16, "scenes/" + name + ".json");
        EXPECT_EQ(Load(name), expected) << c.name;
        EXPECT_TRUE(runtime.activeScene()->roots().empty()) << c.name;
    }
}

// Reading never waits on a FIFO or swallows a device: only regular files are read.
TEST_F(SerializeTest, ASceneThatIsNotARegularFileIsRefused) {
    Write("scenes/Fifo.json", "");
    std::filesystem::remove(Path("scenes/Fifo.json"));
    ASSERT_EQ(mkfifo(Path("scenes/Fifo.json").c_str(), 0600), 0);
    EXPECT_EQ(Load("Fifo"), Path("scenes/Fifo.json") + ": /: not a regular file");
}

TEST_F(SerializeTest, AMissingSceneFileIsRefused) {
    EXPECT_EQ(Load("Absent"), Path("scenes/Absent.json") + ": /: cannot open the file");
}

// A refused asset is not kept half-read for the next one who asks.
TEST_F(SerializeTest, ARefusedAssetIsNotShared) {
    Write("data/t.json", R"({"Tuning": {"value": "x"}})");
    Write("scenes/S.json", R"({"objects": [{"components": [{"Everything": {"tuning": "t"}}]}]})");
    EXPECT_NE(Load("S"), "");
    EXPECT_THROW(assets->LoadAsset("t"), engine::LoadError);
}

}  // namespace
