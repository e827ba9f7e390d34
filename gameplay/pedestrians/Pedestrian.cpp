#include "gameplay/pedestrians/Pedestrian.h"

#include <cstdint>
#include <glm/geometric.hpp>

#include "core/Observer.h"
#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/tween/Tween.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/inflation/Inflating.h"

namespace {

constexpr int kSpeed = engine::StringToHash("Speed");
constexpr int kReact = engine::StringToHash("React");
constexpr int kFloat = engine::StringToHash("Float");

// The creature, looked up again only when it is gone or switched off or a scene has loaded: people
// start by the thousand in a crowded level's first frame and by the handful on every wall hit, and
// each search walks the whole scene.
Inflating* FindCreature(engine::Runtime& runtime) {
    static engine::Ref<Inflating> cached;
    static const engine::Runtime* cachedRuntime = nullptr;
    static std::uint64_t cachedLoads = 0;
    if (cachedRuntime != &runtime || cachedLoads != runtime.sceneLoads() || !cached ||
        !cached->isActiveAndEnabled()) {
        cached = runtime.FindObjectOfType<Inflating>();
        cachedRuntime = &runtime;
        cachedLoads = runtime.sceneLoads();
    }
    return cached.Get();
}

Food& FoodOn(const engine::GameObject& object) {
    Food* food = object.GetComponent<Food>();
    if (!food) throw engine::GameError("A pedestrian needs a Food on its own object");
    return *food;
}
}  // namespace

void Pedestrian::Start() {
    reactionCanvas->SetActive(false);
    if (Inflating* creature = FindCreature(runtime())) {
        playerTransform_ = creature->transform();
    } else {
        engine::Log::Error("Player not found");
        gameObject()->SetActive(false);
    }
    speed_ = walkSpeed;
    FoodOn(*gameObject()).OnEat.Join(this, &Pedestrian::Float);
    // A person released after the start has missed the one raise of the level: joining would only
    // grow the list in mid-run.
    Templates::Observer& observer = Templates::Observer::Instance();
    if (!observer.IsGameLaunched) observer.OnStartGame.Join(this, &Pedestrian::UseCurrentCharacter);
}

void Pedestrian::UseCurrentCharacter() {
    RandomCharacters& chooser = *randomCharacters;
    if (!chooser.enabled()) return;
    engine::GameObject* character = chooser.CurrentCharacter();
    animator = character ? character->GetComponent<engine::Animator>() : nullptr;
    toldSpeed_.reset();
}

void Pedestrian::Float() {
    animator->SetTrigger(kFloat);
}

void Pedestrian::Update() {
    if (!Templates::Observer::Instance().IsGameLaunched) return;
    velocity_ = moveDirection * speed_;
    engine::Transform* self = transform();
    self->SetPosition(self->position() + self->TransformDirection(velocity_ * runtime().time().deltaTime()));
    // Told only when it changes: a walking crowd's animators then have nothing to hear each frame.
    if (const float speed = glm::length(velocity_); toldSpeed_ != speed) {
        animator->SetFloat(kSpeed, speed);
        toldSpeed_ = speed;
    }
    if (isReacted_) return;
    const engine::Transform& player = *playerTransform_;
    if (glm::distance(self->position(), player.position()) < reactDistance) StartCoroutine(React());
}

engine::Routine Pedestrian::React() {
    isReacted_ = true;
    speed_ = 0;
    engine::Animator& model = *animator;
    engine::Ref<engine::Transform> modelTransform(model.transform());
    const glm::vec3 creature = playerTransform_->position();
    engine::tween::Rotate(*model.transform(), engine::LookRotation(-creature, {0, 1, 0}),
                          kTurnToCreatureSeconds);
    model.SetTrigger(kReact);
    reactionCanvas->SetActive(true);

    co_await engine::WaitForSeconds{reactTime};

    moveDirection.z = 1;
    if (modelTransform)
        engine::tween::Rotate(*modelTransform.Get(), glm::quat(1, 0, 0, 0), kTurnAheadSeconds);
    speed_ = runSpeed;
    reactionCanvas->SetActive(false);
}

void Pedestrian::SetRunaway() {
    isReacted_ = true;
    moveDirection.z = -1;
    animator->SetTrigger(kFloat);
    FoodOn(*gameObject())._isEaten = true;
}
