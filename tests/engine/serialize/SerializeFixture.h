#pragma once
// A runtime, a scratch assets folder written by the test, and component types that use every kind
// of serialised field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Prefab.h"
#include "support/RuntimeFixture.h"
#include "support/SourceTree.h"

namespace test_support {

enum class Mood { Calm, Angry, Sleepy };

class Probe;

struct Waypoint {
    glm::vec3 at{0, 0, 0};
    float wait = 0.0f;
    engine::Ref<engine::GameObject> marker;
    template <class V>
    void Fields(V& v) {
        v("at", at);
        v("wait", wait);
        v("marker", marker);
    }
};

class Tuning : public engine::Asset {
  public:
    int value = 0;
    std::vector<std::string> names;
    std::shared_ptr<Tuning> next;
    engine::Ref<engine::GameObject> owner;  // never allowed in a file
    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("names", names);
        v("next", next);
        v("owner", owner);
    }
};

class OtherTuning : public engine::Asset {};

// Every kind of field, with defaults that differ from zero so a lost value shows.
class Everything : public engine::Behaviour {
  public:
    bool flag = true;
    int count = 7;
    std::uint8_t small = 3;
    float speed = 1.5f;
    double precise = 0.25;
    std::string label = "default";
    Mood mood = Mood::Calm;
    glm::vec2 v2{1, 2};
    glm::vec3 v3{1, 2, 3};
    glm::vec4 colour{1, 1, 1, 1};
    glm::quat turn{1, 0, 0, 0};
    std::vector<int> numbers{1, 2};
    std::vector<bool> switches;
    std::vector<Waypoint> path;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> probe;
    std::shared_ptr<Tuning> tuning;
    std::shared_ptr<engine::Prefab> spawn;

    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("small", small);
        v("speed", speed);
        v("precise", precise);
        v("label", label);
        v("mood", mood);
        v("v2", v2);
        v("v3", v3);
        v("colour", colour);
        v("turn", turn);
        v("numbers", numbers);
        v("switches", switches);
        v("path", path);
        v("target", target);
        v("probe", probe);
        v("tuning", tuning);
        v("spawn", spawn);
    }
};

// Records the hooks it gets in one shared list: "<object>.<hook>".
class Probe : public engine::Behaviour {
  public:
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    int value = 0;
    engine::Ref<Probe> buddy;
    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("buddy", buddy);
    }
    void Record(const char* hook) { Events().push_back(gameObject()->name() + "." + hook); }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void OnDisable() override { Record("OnDisable"); }
};

// A component without a Fields list and one the tests never register.
class Plain : public engine::Component {};
class Unregistered : public engine::Behaviour {};

void RegisterTestTypes();

// The scratch assets folder and its database; a base before the runtime, so that the database
// outlives the runtime's scenes, whose objects hold its assets.
struct ScratchAssets {
    ScratchDir scratch{"swell-serialize"};
    std::filesystem::path scratchRoot = scratch.path();
    std::unique_ptr<engine::AssetDatabase> assets = std::make_unique<engine::AssetDatabase>(scratchRoot);
};

class SerializeTest : public ::testing::Test, public ScratchAssets, public RuntimeFixture {
  protected:
    SerializeTest();

    // Writes a file below the scratch assets folder.
    void Write(const std::string& relative, const std::string& text);
    // Builds scenes/<name>.json into a fresh active scene; returns the LoadError text, or "".
    std::string Load(const std::string& name);
    engine::GameObject* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        auto* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::string Path(const std::string& relative) const { return (scratchRoot / relative).string(); }
    // An expected line with {root} standing for the assets folder.
    std::string Expected(std::string text) const;
};

}  // namespace test_support

template <>
struct engine::EnumNames<test_support::Mood> {
    static constexpr engine::EnumName<test_support::Mood> kNames[] = {
        {test_support::Mood::Calm, "Calm"},
        {test_support::Mood::Angry, "Angry"},
        {test_support::Mood::Sleepy, "Sleepy"},
    };
};
