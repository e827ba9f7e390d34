#pragma once
// The creature's growth: fat (the body shape through the animator's "FatValue") and size (a uniform
// scale of the root between 1 and 3). Food makes it grow, a wall hit shrinks it and releases people.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/serialize/CopyStock.h"
#include "engine/serialize/FieldMark.h"

class Inflating : public engine::Behaviour {
  public:
    float fatSpeed = 0;
    float maxFatValue = 1;
    float sizeIncreaseDelta = 0.1f;
    engine::Ref<engine::Transform> eatPoint;
    float increaseValue = 0.1f;
    engine::Ref<engine::Animator> animator;
    int hitDecreaseCount = 0;
    engine::Ref<engine::GameObject> pedestrianTemplate;
    engine::Ref<engine::ParticleEffect> particles;
    float currentSize = 1;
    bool inPunchScale = false;

    static constexpr float kMinSize = 1;
    static constexpr float kMaxSize = 3;

    template <class V>
    void Fields(V& v) {
        v("fatSpeed", fatSpeed);
        v("maxFatValue", maxFatValue);
        v("sizeIncreaseDelta", sizeIncreaseDelta);
        v("eatPoint", eatPoint, engine::kRequired);
        v("increaseValue", increaseValue);
        v("animator", animator, engine::kRequired);
        v("hitDecreaseCount", hitDecreaseCount);
        v("pedestrianTemplate", pedestrianTemplate, engine::kRequired);
        v("particles", particles, engine::kRequired);
        v("currentSize", currentSize);
    }

    float FatValue() const { return fatValue_; }

    void Start() override;
    void Update() override { UpdateFatValue(); }

    void OnAbsorb();
    void IncreaseFatValue(float value);
    void DecreaseFatValue(float value) { fatValue_ -= value; }
    void IncreaseSize();
    void DecreaseSize();
    void SetDefaultSize(float time);
    void UpdateFatValue();

  private:
    engine::Animator& Model() const;
    float fatValue_ = 0;
    // The people walls will release, made at the start: a hit in mid-run allocates nothing.
    engine::CopyStock released_;
};
