// How well the bot steers: a reaction delay shifts its aim in time, aim noise moves it off the lane
// by at most the noise, and the same seed makes the same mistakes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/autoplay/Skill.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<float> Aims(const game::autoplay::BotSkill& skill, std::uint64_t seed,
                        const std::vector<float>& lanes) {
    game::autoplay::Aim aim(skill, seed);
    std::vector<float> out;
    for (float lane : lanes) out.push_back(aim.Next(lane, kFrame));
    return out;
}

std::vector<float> Ramp(int frames) {
    std::vector<float> lanes;
    for (int i = 0; i < frames; ++i) lanes.push_back(0.01f * static_cast<float>(i));
    return lanes;
}

TEST(SkillTest, APerfectBotAimsAtTheLaneItChoosesThisFrame) {
    const std::vector<float> lanes = Ramp(100);
    EXPECT_EQ(Aims({}, 1, lanes), lanes);
}

TEST(SkillTest, AReactionDelayAimsAtTheLaneChosenThatLongAgo) {
    const std::vector<float> lanes = Ramp(120);
    const std::vector<float> aims = Aims({0.5f, 0}, 1, lanes);
    for (std::size_t i = 30; i < lanes.size(); ++i) EXPECT_FLOAT_EQ(aims[i], lanes[i - 30]) << i;
    // Until it has seen that long, it keeps to the first lane it saw.
    for (std::size_t i = 0; i < 30; ++i) EXPECT_FLOAT_EQ(aims[i], lanes[0]) << i;
}

TEST(SkillTest, AimNoiseMissesByAtMostTheNoiseWandersAndRepeatsWithItsSeed) {
    const std::vector<float> lanes(600, 1.0f);
    const std::vector<float> aims = Aims({0, 0.8f}, 7, lanes);
    float lowest = 1e9f, highest = -1e9f;
    for (float a : aims) {
        EXPECT_LE(std::abs(a - 1.0f), 0.8f + 1e-5f);
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_GT(highest - lowest, 0.5f) << "the error changes over ten seconds";
    EXPECT_EQ(Aims({0, 0.8f}, 7, lanes), aims);
    EXPECT_NE(Aims({0, 0.8f}, 8, lanes), aims);
}

}  // namespace
