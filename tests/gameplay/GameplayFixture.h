#pragma once
// A runtime with the level services (input first, so its readers see this frame's drag), a scene
// built in code, frames stepped by hand and the log captured.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/DelayHandler.h"
#include "core/InputManager.h"
#include "core/Observer.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialize/TypeRegistry.h"
#include "gameplay/inflation/Food.h"
#include "gameplay/inflation/Inflating.h"
#include "gameplay/pedestrians/Pedestrian.h"
#include "gameplay/pedestrians/RandomCharacters.h"
#include "gameplay/player/PlayerSkinChanger.h"
#include "support/RuntimeFixture.h"

namespace test_support {

class GameplayFixture : public ::testing::Test, public RuntimeFixture {
  protected:
    GameplayFixture() : RuntimeFixture(7) {
        // What the released people and ejected objects are copied with.
        engine::TypeRegistry& types = engine::Types();
        types.AddComponent<engine::SphereCollider>();
        types.AddComponent<engine::Animator>();
        types.AddComponent<Food>();
        types.AddComponent<Pedestrian>();
        types.AddComponent<RandomCharacters>();
    }

    Templates::InputManager* input_ = nullptr;
    Templates::Observer* observer_ = nullptr;

    // Builds and loads a scene: the services, then the test's objects.
    // Each call adds a scene of its own to the list.
    void Load(std::function<void(engine::Runtime&)> build) {
        const std::string name = "Level" + std::to_string(runtime.scenes().Count());
        AddScene(name, [this, build](engine::Runtime& rt) {
            engine::GameObject* services = rt.CreateGameObject("Services");
            input_ = services->AddComponent<Templates::InputManager>();
            observer_ = services->AddComponent<Templates::Observer>();
            services->AddComponent<Templates::DelayHandler>();
            build(rt);
        });
        runtime.LoadSceneNow(name);
    }

    // Steps until `seconds` of game time have passed since the call (frames of dt).
    void Seconds(float seconds, float dt = 1.0f / 60.0f) {
        const double until = runtime.time().time() + seconds - 1e-6;
        while (runtime.time().time() < until) Frames(1, dt);
    }

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr,
                             glm::vec3 position = {}) {
        engine::GameObject* object = runtime.CreateGameObject(name, parent);
        object->transform()->SetLocalPosition(position);
        return object;
    }

    // An animator with the parameters and states the gameplay addresses.
    static engine::Animator* AddAnimator(engine::GameObject* object, float fatValue = 0) {
        auto* animator = object->AddComponent<engine::Animator>();
        using T = engine::AnimatorParameterType;
        animator->parameters = {{"FatValue", T::Float, fatValue},
                                {"Speed", T::Float},
                                {"React", T::Trigger},
                                {"Float", T::Trigger},
                                {"Jump", T::Trigger},
                                {"Win", T::Trigger}};
        animator->states = {{"Idle"}, {"Dance"}};
        return animator;
    }

    // A trigger body tagged "Player" for the finish lines and walls.
    engine::SphereCollider* PlayerBody(glm::vec3 position = {}) {
        engine::GameObject* body = Make("PlayerBody", nullptr, position);
        body->SetTag("Player");
        auto* collider = body->AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        return collider;
    }

    struct Creature {
        engine::GameObject* root;
        Inflating* inflating;
        engine::Animator* animator;  // on the model
        engine::SphereCollider* body;
    };
    // The creature: a root that scales, with its trigger body, a model that punches and a mouth.
    Creature MakeCreature(glm::vec3 position = {}, float fatValue = 0) {
        engine::GameObject* root = Make("Player", nullptr, position);
        root->SetTag("Player");
        auto* body = root->AddComponent<engine::SphereCollider>();
        body->isTrigger = true;
        auto* particles = root->AddComponent<engine::ParticleEffect>();
        engine::GameObject* model = Make("Model", root);
        engine::Animator* animator = AddAnimator(model, fatValue);
        engine::GameObject* mouth = Make("Mouth", model, {0, 0.3f, 0.6f});
        auto* inflating = root->AddComponent<Inflating>();
        inflating->fatSpeed = 5;
        inflating->eatPoint = mouth->transform();
        inflating->animator = animator;
        inflating->particles = particles;
        inflating->hitDecreaseCount = 3;
        engine::GameObject* templates = Make("Templates", root);
        templates->SetActive(false);
        inflating->pedestrianTemplate = MakePedestrian(templates, {});
        return {root, inflating, animator, body};
    }

    // A person: walks along +z at 1 unit/s, reacts within 3 units for 0.5 s, runs at 4 units/s.
    engine::GameObject* MakePedestrian(engine::GameObject* parent, glm::vec3 position,
                                       float reactDistance = 3) {
        engine::GameObject* person = Make("Pedestrian", parent, position);
        auto* collider = person->AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        person->AddComponent<Food>();
        engine::GameObject* stickman = Make("Stickman", person);
        engine::GameObject* look = Make("Look", person);
        look->SetActive(false);
        AddAnimator(look);
        auto* characters = person->AddComponent<RandomCharacters>();
        characters->stickman = stickman;
        characters->characters = {look};
        engine::GameObject* sign = Make("Sign", person);
        auto* pedestrian = person->AddComponent<Pedestrian>();
        pedestrian->animator = AddAnimator(stickman);
        pedestrian->moveDirection = {0, 0, 1};
        pedestrian->walkSpeed = 1;
        pedestrian->runSpeed = 4;
        pedestrian->reactDistance = reactDistance;
        pedestrian->reactTime = 0.5f;
        pedestrian->reactionCanvas = sign;
        pedestrian->randomCharacters = characters;
        return person;
    }

    // A skin holder with a skin for each of the given types, the first one shown, and its collider.
    Player::PlayerSkinChanger* MakeSkinHolder(engine::GameObject* parent,
                                              std::vector<Player::SkinType> types) {
        engine::GameObject* holder = Make("SkinHolder", parent);
        auto* collider = holder->AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        std::vector<engine::Ref<Player::Skin>> skins;
        for (Player::SkinType type : types) {
            engine::GameObject* model = Make(gameplay::SkinName(type), holder);
            model->SetActive(skins.empty());
            auto* skin = model->AddComponent<Player::Skin>();
            skin->SkinType = type;
            if (type == Player::SkinType::Human) AddAnimator(model);
            skins.emplace_back(skin);
        }
        auto* changer = holder->AddComponent<Player::PlayerSkinChanger>();
        changer->_skins = skins;
        changer->_evoEffect = holder->AddComponent<engine::ParticleEffect>();
        return changer;
    }

    bool Logged(const std::string& text) const { return log.Contains(text); }
};

}  // namespace test_support
