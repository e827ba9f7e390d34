#pragma once
// At the finish the creature jumps in one long arc to the jump point, ejecting objects from its body
// during the first part of the flight, and the level is won after it lands.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/inflation/Inflating.h"

class Ejection : public engine::Behaviour {
  public:
    engine::Ref<Inflating> inflator;
    engine::Ref<engine::GameObject> spawnTemplate;
    engine::Ref<engine::Transform> spawnPlace;
    float period = 0;
    engine::Ref<engine::Transform> jumpPoint;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::GameObject> tornado;
    // Raised when the jump lands, as the win animation begins.
    engine::Event<> onLanded;

    // The flight's timeline after the finish contact.
    static constexpr float kTrailLead = 0.3f;
    static constexpr float kJumpSeconds = 2.3f;
    static constexpr float kJumpPower = 8;
    static constexpr float kSpawnSeconds = 2;
    static constexpr float kWinWait = 1.9f;
    static constexpr float kFatPerEjection = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("inflator", inflator, engine::kRequired);
        v("spawnTemplate", spawnTemplate, engine::kRequired);
        v("spawnPlace", spawnPlace, engine::kRequired);
        v("period", period);
        v("jumpPoint", jumpPoint, engine::kRequired);
        v("animator", animator, engine::kRequired);
        v("trail", trail, engine::kRequired);
        v("tornado", tornado);
    }

    bool Spawning() const { return spawn_; }

    void Start() override;
    void Update() override;
    void OnFinish();

  private:
    engine::Routine StairJump();

    float elapsedTime_ = 0;
    bool spawn_ = false;
};
