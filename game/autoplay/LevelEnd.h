#pragma once
// The bot after a won level: it answers the level-end screens as a player would until the next
// level is on its way. Where a rewarded video is offered it takes it when the ads can answer (the
// dummy never does), and otherwise takes the plain reward or declines.
#include "engine/Runtime.h"
#include "game/autoplay/Stepper.h"

namespace game::autoplay {

// False when the screens have not led on after `timeLimit` seconds of game time.
bool AnswerLevelEnd(engine::Runtime& runtime, Stepper& stepper, float timeLimit);

}  // namespace game::autoplay
