#pragma once
// A runtime with a manual wall clock and a captured log; scenes are built in code.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace core_tests {

class CoreFixture : public ::testing::Test {
protected:
    using Build = std::function<void(engine::Runtime&)>;

    engine::ManualClock clock;
    engine::CaptureLog log;
    engine::Runtime runtime{engine::RuntimeOptions{std::nullopt, &clock, 1}};

    void AddScene(const std::string& name, Build build) {
        runtime.scenes().Add(name, [build](engine::Runtime& rt, engine::Scene&) { build(rt); });
    }
    void LoadScene(const std::string& name, Build build) {
        if (!runtime.scenes().IndexOf(name)) AddScene(name, std::move(build));
        runtime.LoadSceneNow(name);
    }
    // Frames of dt real seconds; the wall clock advances with them.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(static_cast<std::int64_t>(dt * 1000));
            runtime.Step(dt);
        }
    }
    void Tap(glm::vec2 at = {100, 100}) {
        runtime.input().PointerPressed(at);
        Frames(1);
        runtime.input().PointerReleased(at);
        Frames(1);
    }
    // A settings file of this test's own, removed afterwards.
    std::filesystem::path TempFile(const std::string& name) {
        auto path = std::filesystem::temp_directory_path() /
                    ("swell_core_" + std::to_string(::getpid()) + "_" + name + ".json");
        std::filesystem::remove(path);
        tempFiles_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const auto& path : tempFiles_) {
            std::filesystem::remove(path);
            std::filesystem::remove(path.string() + ".tmp");
        }
    }
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& line : log.lines)
            if (line.level == level) found.push_back(line.text);
        return found;
    }

private:
    std::vector<std::filesystem::path> tempFiles_;
};

// Appends what happened to a shared list of strings.
struct Trace {
    std::vector<std::string> events;
    std::function<void()> Record(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }
};

}  // namespace core_tests
