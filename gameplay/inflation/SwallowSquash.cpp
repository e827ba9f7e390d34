/*
 * Each absorbed food restarts a timer that Update turns into a fading sine for the animator, until
 * the timer goes back to -1.
 */
#include "gameplay/inflation/SwallowSquash.h"

#include <cmath>
#include <numbers>

#include "engine/Hash.h"
#include "engine/Runtime.h"
#include "gameplay/inflation/Food.h"

namespace gameplay {

namespace {
constexpr int kSquash = engine::StringToHash("Squash");
// After this many settle times the swing is too small to see.
constexpr float kSettledAfter = 5;
}  // namespace

float SwallowSquash::SquashAt(float seconds) const {
    if (seconds < 0 || seconds > kSettledAfter * settle) return 0;
    return -amplitude * std::exp(-seconds / settle) *
           std::sin(2 * std::numbers::pi_v<float> * frequency * seconds);
}

void SwallowSquash::Start() {
    Food::OnAbsorb.Join(this, &SwallowSquash::OnSwallow);
}

void SwallowSquash::Update() {
    if (since_ < 0) return;
    since_ += runtime().time().deltaTime();
    animator->SetFloat(kSquash, SquashAt(since_));
    // SquashAt gives 0 past this same limit (0.8 s with the defaults), so the last value written
    // before resting is exactly 0.
    if (since_ > kSettledAfter * settle) since_ = -1;
}

}  // namespace gameplay
