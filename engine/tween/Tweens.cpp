#include "engine/tween/Tweens.h"

#include "engine/tween/TweenState.h"

namespace engine {

Tweens::~Tweens() = default;

void Tweens::Update(float /*dt*/) { (void)runtime_; }
void Tweens::Add(std::shared_ptr<tween::TweenState> tween) { running_.push_back(std::move(tween)); }
int Tweens::Complete(const Transform&) { return 0; }
int Tweens::Kill(const Transform&, bool) { return 0; }
int Tweens::CountOf(const Transform&) const { return 0; }
int Tweens::Count() const { return static_cast<int>(running_.size()); }

}  // namespace engine
