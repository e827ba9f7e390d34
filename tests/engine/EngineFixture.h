#pragma once
// The engine tests' runtime and the probes that record the hooks they get.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "support/RuntimeFixture.h"

namespace test_support {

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

using EngineFixture = RuntimeFixture;

}  // namespace test_support
