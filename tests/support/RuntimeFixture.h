#pragma once
// What every test fixture builds on: a runtime on a manual wall clock with its log captured, scenes
// built in code, frames stepped by hand.
#include <cstdint>
#include <exception>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace test_support {

// Not a gtest fixture by itself: a fixture derives from it and from ::testing::Test. The runtime's
// destructor still runs OnDisable and OnDestroy, so anything those hooks reach must sit in a base
// listed before this one.
struct RuntimeFixture {
    using Build = std::function<void(engine::Runtime&)>;

    explicit RuntimeFixture(std::uint64_t seed = 1)
        : runtime{engine::RuntimeOptions{std::nullopt, &clock, seed}} {}

    engine::ManualClock clock;
    engine::CaptureLog log;
    engine::Runtime runtime;

    void AddScene(const std::string& name, Build build) {
        runtime.scenes().Add(name,
                             [build = std::move(build)](engine::Runtime& rt, engine::Scene&) { build(rt); });
    }
    // Adds the scene unless the list has one of that name already, then loads it at once.
    void LoadScene(const std::string& name, Build build) {
        if (!runtime.scenes().IndexOf(name)) AddScene(name, std::move(build));
        runtime.LoadSceneNow(name);
    }
    // Frames of dt real seconds; the wall clock advances with them, in whole milliseconds.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(static_cast<std::int64_t>(dt * 1000));
            runtime.Step(dt);
        }
    }
    // A press in one frame, the release in the next.
    void Tap(glm::vec2 at, float dt = 1.0f / 60.0f) {
        runtime.input().PointerPressed(at);
        Frames(1, dt);
        runtime.input().PointerReleased(at);
        Frames(1, dt);
    }
    // The texts of the captured lines of one level, in order.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& line : log.lines)
            if (line.level == level) found.push_back(line.text);
        return found;
    }
    std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
};

// The message of the error f raises, or "" when it raises none.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace test_support
