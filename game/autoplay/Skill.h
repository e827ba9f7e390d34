#pragma once
// How well the bot steers: it acts on what it saw a moment ago (reaction delay) and misses the lane it
// wants by a little (aim noise), as a player does. The perfect bot has neither.
#include <cstdint>
#include <deque>

#include "engine/Random.h"

namespace game::autoplay {

struct BotSkill {
    float reactionDelay = 0;  // seconds from seeing a lane to steering for it
    float aimNoise = 0;       // world units: the largest miss of the lane aimed for
};

// The lane the bot's hand goes for, frame by frame: the lanes it chose, each taken `reactionDelay`
// later, off by an error that drifts to a new draw every kSteadySeconds.
class Aim {
  public:
    Aim(const BotSkill& skill, std::uint64_t seed);

    // The lane chosen this frame in; the lane to steer for this frame out.
    float Next(float chosenLane, float frameSeconds);

    static constexpr float kSteadySeconds = 0.5f;

  private:
    BotSkill skill_;
    engine::Random random_;
    std::deque<float> seen_;
    float error_ = 0, nextError_ = 0, sinceDraw_ = 0;
};

}  // namespace game::autoplay
