/*
 * Runs the jump that ends a level. Start joins the finish list; OnFinish switches spawning on and
 * starts the StairJump coroutine. From then on Update ejects objects and shrinks the creature,
 * while the coroutine times the trail, the jump, the end of spawning and the win call. The two
 * meet only in spawn_.
 */
#include "gameplay/ejection/Ejection.h"

#include "core/Observer.h"
#include "engine/Runtime.h"
#include "engine/serialize/Instantiate.h"
#include "engine/tween/Tween.h"
#include "gameplay/finish/WinTrigger.h"

void Ejection::Start() {
    Level::WinTrigger::OnFinish.Join(this, &Ejection::OnFinish);
}

void Ejection::OnFinish() {
    spawn_ = true;
    StartCoroutine(StairJump());
    animator->SetTrigger("Jump");
    if (tornado) tornado->SetActive(false);
}

void Ejection::Update() {
    if (!spawn_) return;
    elapsedTime_ += runtime().time().deltaTime();
    if (elapsedTime_ <= period) return;
    // The excess is dropped, and a frame ejects one object at most. With a period of 0.04 and
    // frames of 1/60 s, three frames make 0.05, so objects come every 0.05 s.
    elapsedTime_ = 0;
    const engine::Transform& place = *spawnPlace;
    engine::Instantiate(&*spawnTemplate, place.position(), place.rotation(), nullptr);
    inflator->DecreaseFatValue(kFatPerEjection);
}

// The waits add up from the finish: the jump starts at about 0.3 s, spawning stops at 2.3 s, the
// jump lands at 2.6 s and the win is called at 4.2 s. The win call does not wait for the landing,
// so a longer kJumpSeconds needs a longer kWinWait.
engine::Routine Ejection::StairJump() {
    engine::Transform& trailTransform = *trail->transform();
    trailTransform.SetParent(&*spawnPlace, true);
    trailTransform.SetLocalPosition({0, 0, 0});

    co_await engine::WaitForSeconds{kTrailLead};

    inflator->SetDefaultSize(2);
    // The callback holds the animator apart from this behaviour, so the win animation can still
    // start if only the behaviour is gone by the landing.
    engine::Ref<engine::Animator> winAnimator = animator;
    engine::Ref<Ejection> me(this);
    engine::tween::Jump(*transform(), jumpPoint->position(), kJumpPower, 1, kJumpSeconds)
        .SetEase(engine::tween::Ease::InOutQuad)
        .OnComplete([winAnimator, me] {
            if (winAnimator) winAnimator->SetTrigger("Win");
            if (me) me->onLanded.Raise();
        });

    co_await engine::WaitForSeconds{kSpawnSeconds};
    spawn_ = false;
    co_await engine::WaitForSeconds{kWinWait};
    Templates::Observer::Instance().CallOnWinLevel();
}
