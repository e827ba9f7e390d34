#include "engine/particles/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void ParticleEffect::Play() {
    emitting_ = true;
    emitTime_ = 0.0f;
    emitDebt_ = 0.0f;
    if (burst) {
        Emit(count);
        emitting_ = false;
    }
}

void ParticleEffect::MakeRoom() {
    // A burst played at each thing the creature swallows has up to ten bursts alive in a crowded
    // bonus level; a continuous effect keeps about a lifetime's emission.
    constexpr int kBurstsAlive = 16;
    const float alive = burst ? static_cast<float>(count) * kBurstsAlive
                              : std::ceil(static_cast<float>(count) * std::max(lifetime, 0.0f)) + 1.0f;
    particles_.reserve(static_cast<std::size_t>(std::clamp(alive, 0.0f, 4096.0f)));
}

void ParticleEffect::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Start() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnEnable() {
    runtime().EnabledListOf<ParticleEffect>().Add(*this, listPlace_);
}

void ParticleEffect::OnDisable() {
    Stop(true);
    runtime().EnabledListOf<ParticleEffect>().Remove(*this, listPlace_);
}

void ParticleEffect::Emit(int n) {
    // Its own sequence, seeded by identity: effects never shift the game's random draws.
    if (!seeded_) {
        random_.Seed(InstanceId());
        seeded_ = true;
    }
    const glm::vec3 origin = transform()->position();
    const glm::quat rotation = transform()->rotation();
    const float maxAngle = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    for (int i = 0; i < n; ++i) {
        // Uniform over the spherical cap around +y of the given half angle.
        const float cosAngle = random_.Range(std::cos(maxAngle), 1.0f);
        const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
        const float turn = random_.Range(0.0f, glm::two_pi<float>());
        const glm::vec3 direction(sinAngle * std::cos(turn), cosAngle, sinAngle * std::sin(turn));
        Particle p;
        p.position = origin;
        p.velocity = rotation * direction * speed;
        p.lifetime = lifetime;
        p.size = size;
        p.colour = colour;
        particles_.push_back(p);
    }
}

void ParticleEffect::Update() {
    const float dt = runtime().time().deltaTime();
    const glm::vec3 fall = runtime().physics().settings.gravity * gravity;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall * dt;
        p.position += p.velocity * dt;
        p.size = size * std::max(0.0f, 1.0f - p.life());
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    emitTime_ += dt;
    emitDebt_ += static_cast<float>(count) * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!loop && emitTime_ >= duration) emitting_ = false;
}

}  // namespace engine
