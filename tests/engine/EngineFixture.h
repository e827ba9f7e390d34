#pragma once
// A runtime with a manual clock and one scene built from a lambda; frames of 1/60 s by default.
#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace testing_engine {

class Recorder {
public:
    void operator()(std::string event) { events.push_back(std::move(event)); }
    std::vector<std::string> events;
};

// Records every hook it gets, prefixed with its name.
class HookProbe : public engine::Behaviour {
public:
    HookProbe() = default;
    HookProbe(Recorder* r, std::string l) : recorder(r), label(std::move(l)) {}
    Recorder* recorder = nullptr;
    std::string label;
    void Record(const char* hook) {
        if (recorder) (*recorder)(label + "." + hook);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

struct EngineFixture {
    engine::ManualClock clock;
    engine::CaptureLog log;
    engine::Runtime runtime{engine::RuntimeOptions{std::nullopt, &clock, 1}};

    void LoadScene(const std::string& name, std::function<void(engine::Runtime&)> build) {
        if (!runtime.scenes().IndexOf(name))
            runtime.scenes().Add(name, [build](engine::Runtime& rt, engine::Scene&) { build(rt); });
        runtime.LoadSceneNow(name);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(static_cast<std::int64_t>(dt * 1000));
            runtime.Step(dt);
        }
    }
};

}  // namespace testing_engine
