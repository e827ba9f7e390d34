/*
 * Keeps two growth values: a target fat that Update eases the animator towards, and a root size
 * reached by tweens. Absorbed food raises both and may punch the model's scale; a wall hit lowers
 * both and releases people from a stock. Start has to come first, since it joins the two events,
 * reads the animator's initial fat and fills that stock.
 */
#include "gameplay/inflation/Inflating.h"

#include <algorithm>

#include "core/AnimatorHashes.h"
#include "core/DelayHandler.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/math/Smoothing.h"
#include "engine/tween/Tween.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/obstacles/Wall.h"
#include "gameplay/pedestrians/Pedestrian.h"

namespace {
// Past this fat the body is round enough; a punch would only look odd.
constexpr float kNoPunchAbove = 0.9f;
constexpr float kPunchCooldown = 0.2f;
constexpr float kFatPerLostStep = 0.1f;
}  // namespace

engine::Animator& Inflating::Model() const {
    return *animator;
}

void Inflating::Start() {
    fatValue_ = Model().GetFloat(Templates::AnimatorHashes::FatValue);
    Obstacles::Wall::OnHit.Join(this, &Inflating::DecreaseSize);
    Food::OnAbsorb.Join(this, &Inflating::OnAbsorb);
    // What a run can gather, made room for now: every food may end under the mouth, and a run hits
    // each wall once.
    const std::size_t foods = runtime().FindObjectsOfType<Food>().size();
    eatPoint->ReserveChildren(eatPoint->childCount() + static_cast<int>(foods));
    const std::size_t walls = runtime().FindObjectsOfType<Obstacles::Wall>().size();
    // With 4 walls and a count of 3 the stock gets 12 copies. The max keeps a negative count from
    // wrapping to a huge unsigned number.
    released_.Fill(*pedestrianTemplate, walls * static_cast<std::size_t>(std::max(hitDecreaseCount, 0)));
}

void Inflating::UpdateFatValue() {
    engine::Animator& model = Model();
    const float shown = model.GetFloat(Templates::AnimatorHashes::FatValue);
    // Closes a share of the gap each frame: at fatSpeed 5 and a 0.02 s frame, 0.2 heading for 0.6
    // becomes 0.24. Clamp01 keeps a long frame from overshooting.
    const float v = shown + (fatValue_ - shown) * engine::Clamp01(runtime().time().deltaTime() * fatSpeed);
    model.SetFloat(Templates::AnimatorHashes::FatValue, std::clamp(v, 0.0f, maxFatValue));
}

void Inflating::OnAbsorb() {
    particles->Play();
    IncreaseFatValue(increaseValue);
    if (inPunchScale || fatValue_ > kNoPunchAbove) return;
    inPunchScale = true;

    engine::Transform* model = Model().transform();
    engine::tween::Complete(*model);
    engine::Ref<Inflating> me(this);
    engine::Ref<engine::Transform> modelRef(model);
    engine::tween::PunchScale(*model, {0.2f, 0.2f, 0.2f}, 0.4f, 1, 3)
        .SetEase(engine::tween::Ease::OutQuad)
        .OnComplete([me, modelRef] {
            if (!modelRef) return;
            engine::tween::Scale(*modelRef.Get(), {1, 1, 1}, 0).OnComplete([me] {
                if (!me) return;
                Templates::DelayHandler::Instance().DelayedCallCoroutine(kPunchCooldown, [me] {
                    // Cleared 0.2 s after the 0.4 s punch ends; food absorbed in between still
                    // grows the body but starts no new punch.
                    if (me) me->inPunchScale = false;
                });
            });
        });
}

void Inflating::IncreaseFatValue(float value) {
    fatValue_ += value;
    IncreaseSize();
}

void Inflating::IncreaseSize() {
    currentSize = std::clamp(currentSize + sizeIncreaseDelta, kMinSize, kMaxSize);
    engine::tween::Scale(*transform(), glm::vec3(currentSize), 0.3f).SetEase(engine::tween::Ease::Linear);
}

void Inflating::SetDefaultSize(float time) {
    engine::tween::Scale(*transform(), {1, 1, 1}, time);
}

void Inflating::DecreaseSize() {
    engine::Transform* root = transform();
    // A growth tween still running would otherwise work against the shrink below.
    engine::tween::Complete(*root);
    // With a delta of 0.1 and a count of 3, size 1.5 becomes 1.2, and 1.2 stops at 1.
    currentSize = std::clamp(currentSize - sizeIncreaseDelta * static_cast<float>(hitDecreaseCount), kMinSize,
                             kMaxSize);
    engine::tween::Scale(*root, glm::vec3(currentSize), 0.2f);
    fatValue_ += static_cast<float>(hitDecreaseCount) * -kFatPerLostStep;

    for (int i = 0; i < hitDecreaseCount; ++i) {
        const glm::vec3 from = root->position();
        engine::GameObject* copy = released_.Take(from, glm::quat(1, 0, 0, 0));
        // The upper bound is left out, so each person lands -2 to 2 whole units along world x.
        const int k = runtime().random().Range(-2, 3);
        engine::tween::Jump(*copy->transform(), from + glm::vec3(static_cast<float>(k), 0, 0), 1, 1, 0.3f);
        Pedestrian* pedestrian = copy->GetComponent<Pedestrian>();
        if (!pedestrian) throw engine::GameError("The pedestrian template carries no Pedestrian");
        // Also marks the copy's food as eaten, so the creature can't swallow it straight back.
        pedestrian->SetRunaway();
    }
}
