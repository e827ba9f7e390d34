// Every scene of the game, written back and read again, is the same scene: every registered type's
// field list reads what it writes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/serialize/SceneWriter.h"
#include "game/SceneList.h"
#include "game/register/Register.h"
#include "support/SourceTree.h"

using namespace test_support;

namespace {

// Equal documents, numbers within a small tolerance (Euler angles pass through a rotation).
::testing::AssertionResult SameJson(const engine::Json& a, const engine::Json& b, const std::string& at) {
    // Numbers are compared before types, so a value written once as an integer and once as a
    // floating number can still match although type() differs.
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        // The tolerance is absolute up to a magnitude of 1 and relative to the first value beyond
        // it: 200 against 200.1 passes because 0.1 is within 0.2, while 0 against 0.002 fails.
        if (std::abs(x - y) <= 1e-3 * std::max(1.0, std::abs(x))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << at << ": " << x << " vs " << y;
    }
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    if (a.is_array() || a.is_object()) {
        // Equal sizes are what allow the loop below to advance both iterators while testing only
        // the end of the first.
        if (a.size() != b.size())
            return ::testing::AssertionFailure() << at << ": sizes " << a.size() << " vs " << b.size();
        auto i = a.begin();
        auto j = b.begin();
        for (std::size_t n = 0; i != a.end(); ++i, ++j, ++n) {
            const std::string step = a.is_object() ? i.key() : std::to_string(n);
            if (a.is_object() && i.key() != j.key())
                return ::testing::AssertionFailure() << at << ": key " << i.key() << " vs " << j.key();
            // The path grows by a key or an array index at each level, and the first difference
            // found is returned unchanged, so the failure names the exact place in the scene.
            if (auto result = SameJson(*i, *j, at + "/" + step); !result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// Each call builds the scene in a runtime of its own, so nothing from an earlier load can leak
// into the written document. The builder lambda holds references to the arguments, which is enough
// because the scene is loaded before the function returns.
engine::Json LoadAndWrite(engine::AssetDatabase& assets, const std::string& name) {
    engine::Runtime runtime;
    runtime.scenes().Add(
        name, [&](engine::Runtime& rt, engine::Scene& scene) { assets.BuildScene(name, rt, scene); });
    runtime.LoadSceneNow(name);
    return engine::WriteScene(*runtime.activeScene());
}

TEST(RoundTripTest, EverySceneOfTheGameReadsBackAsWritten) {
    game::RegisterGameTypes();
    ScratchDir copy;
    // The scenes folder is a real directory while data and prefabs are links: rewritten scenes
    // land in the scratch copy, and both databases resolve the same shared assets.
    std::filesystem::create_directories(copy.path() / "scenes");
    std::filesystem::create_directory_symlink(AssetsDir() / "data", copy.path() / "data");
    std::filesystem::create_directory_symlink(AssetsDir() / "prefabs", copy.path() / "prefabs");
    engine::AssetDatabase original(AssetsDir());
    engine::AssetDatabase rewritten(copy.path());
    engine::CaptureLog log;
    for (const auto& name : game::ReadSceneList(original)) {
        engine::Json first = LoadAndWrite(original, name);
        engine::SaveJson(first, rewritten.ScenePath(name));
        // Both sides of the comparison are the writer's output, so the layout of the shipped file
        // plays no part in it.
        engine::Json second = LoadAndWrite(rewritten, name);
        EXPECT_TRUE(SameJson(first, second, name));
    }
    for (const auto& line : log.lines)
        EXPECT_FALSE(line.level == engine::LogLevel::Error && line.text.find(".json: ") != std::string::npos)
            << line.text;
}

}  // namespace
