#pragma once
// Running tweens of the loaded scenes, advanced on game time after Update.
namespace engine {

class Runtime;

class Tweens {
public:
    explicit Tweens(Runtime& runtime) : runtime_(runtime) {}
    void Update(float dt);

private:
    Runtime& runtime_;
};

}  // namespace engine
