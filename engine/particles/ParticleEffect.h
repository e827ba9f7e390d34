#pragma once
// Simple billboard particles simulated on game time, in world space, for the renderer to draw.
// A burst effect emits `count` particles at each Play; a continuous one emits `count` per second
// while playing. Stop ends the emission; live particles finish their lifetime.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EnabledList.h"
#include "engine/Random.h"

namespace engine {

struct Particle {
    glm::vec3 position{0, 0, 0};
    glm::vec3 velocity{0, 0, 0};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    glm::vec4 colour{1, 1, 1, 1};
    // The share of its life this particle has lived, 0 … 1.
    float life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleEffect : public Behaviour {
  public:
    glm::vec4 colour{1, 1, 1, 1};
    int count = 20;
    float lifetime = 1.0f;  // seconds
    float speed = 2.0f;     // units per second, in a random direction of the emission cone
    float size = 0.2f;      // world units at birth; each particle shrinks to nothing over its life
    bool burst = true;
    float spread = 180.0f;  // half angle of the cone around the object's up axis, degrees
    float gravity = 0.0f;   // share of the world gravity
    float duration = 1.0f;  // seconds of emission for continuous effects
    bool loop = false;      // continuous effects emit until stopped
    bool playOnAwake = false;

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override { MakeRoom(); }
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsCopied() { MakeRoom(); }

    template <class V>
    void Fields(V& v) {
        v("colour", colour);
        v("count", count);
        v("lifetime", lifetime);
        v("speed", speed);
        v("size", size);
        v("burst", burst);
        v("spread", spread);
        v("gravity", gravity);
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
    }

  private:
    void Emit(int n);
    // Room for the particles it keeps alive in play, made as the effect is loaded or copied, so that
    // playing in mid-run allocates nothing.
    void MakeRoom();
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    Random random_;
    bool seeded_ = false;
    EnabledListPlace listPlace_;
};

}  // namespace engine
