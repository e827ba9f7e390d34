#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CoreFixture.h"
#include "core/AnimatorHashes.h"
#include "core/Layers.h"
#include "core/MathExtension.h"
#include "core/Tags.h"
#include "engine/Hash.h"

namespace core_tests {
namespace {

namespace MathExtension = Templates::MathExtension;
namespace AnimatorHashes = Templates::AnimatorHashes;

TEST(MathExtension, RemapIsLinearAndUnclamped) {
    struct Case {
        float value, from1, to1, from2, to2, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 100, 200, 150},
        {15, 0, 10, 100, 200, 250},
        {-5, 0, 10, 100, 200, 50},
        {2, 0, 4, 10, 0, 5},  // a falling target range
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathExtension::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
    EXPECT_FALSE(std::isfinite(MathExtension::Remap(1, 2, 2, 0, 1)));
}

TEST(MathExtension, IsInRangeIncludesBothBoundsAndNeverNaN) {
    struct Case {
        float value;
        bool inRange;
    };
    const Case cases[] = {{1, true},     {2, true},       {1.5f, true},
                          {2.5f, false}, {0.999f, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const Case& c : cases) EXPECT_EQ(MathExtension::IsInRange(c.value, 1, 2), c.inRange) << c.value;
}

TEST(SharedConstants, TagsAndLayers) {
    EXPECT_STREQ(Templates::Tags::Player, "Player");
    EXPECT_STREQ(Templates::Tags::FinishTrigger, "Finish");
    EXPECT_EQ(Templates::Layers::Ground, 3);
}

TEST(AnimatorHashes, AreCachedOnceRightAfterTheFirstSceneOfTheAppLoaded) {
    AnimatorHashes::Idle = AnimatorHashes::FinishStarPopup = AnimatorHashes::FatValue = 0;
    engine::Runtime runtime;
    int loads = 0;
    runtime.onSceneLoaded = [&](engine::Scene&) { ++loads; };
    AnimatorHashes::CacheHashesAfterFirstSceneLoad(runtime);

    // Ready for the first frame of the first scene.
    struct ReadsOnStart : engine::Behaviour {
        int* seen = nullptr;
        void Start() override { *seen = AnimatorHashes::FatValue; }
    };
    int seen = 0;
    runtime.scenes().Add("Start", [&seen](engine::Runtime& rt, engine::Scene&) {
        rt.CreateGameObject("Reader")->AddComponent<ReadsOnStart>()->seen = &seen;
    });
    runtime.LoadSceneNow("Start");
    runtime.Step(1.0f / 60);
    EXPECT_EQ(seen, engine::StringToHash("FatValue"));
    EXPECT_EQ(AnimatorHashes::Idle, engine::StringToHash("Idle"));
    EXPECT_EQ(AnimatorHashes::FinishStarPopup, engine::StringToHash("FinishStarPopup"));
    EXPECT_EQ(AnimatorHashes::FatValue, engine::StringToHash("FatValue"));
    EXPECT_EQ(loads, 1) << "the app's own handler still runs";

    AnimatorHashes::FatValue = 7;  // a second load does not compute them again
    runtime.LoadSceneNow("Start");
    EXPECT_EQ(AnimatorHashes::FatValue, 7);
    EXPECT_EQ(loads, 2);
    AnimatorHashes::CacheHashes();
}

}  // namespace
}  // namespace core_tests
