#include "engine/tween/Tweens.h"

namespace engine {

void Tweens::Update(float /*dt*/) { (void)runtime_; }

}  // namespace engine
