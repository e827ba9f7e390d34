#include "game/autoplay/Skill.h"

#include <cmath>

namespace game::autoplay {

Aim::Aim(const BotSkill& skill, std::uint64_t seed) : skill_(skill), random_(seed) {
    nextError_ = random_.Range(-skill_.aimNoise, skill_.aimNoise);
}

float Aim::Next(float chosenLane, float frameSeconds) {
    seen_.push_back(chosenLane);
    const auto lag = static_cast<std::size_t>(std::lround(skill_.reactionDelay / frameSeconds));
    while (seen_.size() > lag + 1) seen_.pop_front();
    if (skill_.aimNoise <= 0) return seen_.front();

    // The error glides from one draw to the next, so the hand wavers rather than jumps.
    sinceDraw_ += frameSeconds;
    if (sinceDraw_ >= kSteadySeconds) {
        sinceDraw_ = 0;
        error_ = nextError_;
        nextError_ = random_.Range(-skill_.aimNoise, skill_.aimNoise);
    }
    return seen_.front() + error_ + (nextError_ - error_) * (sinceDraw_ / kSteadySeconds);
}

}  // namespace game::autoplay
