#pragma once
// Running tweens of the runtime, advanced on game time after Update.
#include <memory>
#include <vector>

namespace engine {

class Runtime;
class Transform;

namespace tween {
struct TweenState;
}

class Tweens {
  public:
    // The runtime owns its tweens and advances them.
    explicit Tweens(Runtime& /*runtime*/) {}
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Advances every tween that was running when the update began; tweens begun by a
    // completion start with the next update.
    void Update(float dt);

    void Add(std::shared_ptr<tween::TweenState> tween);
    int Complete(const Transform& transform);
    int Kill(const Transform& transform, bool complete);
    int CountOf(const Transform& transform) const;
    int Count() const;
    // Ends one tween; with complete, at its end value and with its completion.
    static void End(tween::TweenState& tween, bool complete);

  private:
    std::vector<std::shared_ptr<tween::TweenState>> running_;
};

}  // namespace engine
