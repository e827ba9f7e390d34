/*
 * Runs one particle effect through its life: a burst that flies out and dies, a steady stream that
 * is stopped, and a check that effects leave the game's random numbers alone. SetUp builds a fresh
 * effect before each test, which then adjusts it, calls Play and advances frames.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/EngineFixture.h"
#include "engine/particles/ParticleEffect.h"

using namespace test_support;

namespace {

struct ParticleTest : ::testing::Test, EngineFixture {
    engine::ParticleEffect* effect = nullptr;
    void SetUp() override {
        LoadScene("fx", [&](engine::Runtime& rt) {
            engine::GameObject* o = rt.CreateGameObject("fx");
            o->transform()->SetPosition({1, 2, 3});
            effect = o->AddComponent<engine::ParticleEffect>();
            effect->count = 12;
            effect->lifetime = 0.5f;
            effect->speed = 4;
            effect->spread = 30;
        });
    }
};

TEST_F(ParticleTest, BurstEmitsItsCountWhichFliesOutShrinksAndDies) {
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();
    ASSERT_EQ(effect->particles().size(), 12u);
    EXPECT_TRUE(effect->isPlaying());
    Frames(15);  // a quarter second
    for (const engine::Particle& p : effect->particles()) {
        // After 0.25 s at speed 4 each particle is 1 unit from the emitter, and half way through
        // its 0.5 s life it has half its size.
        const glm::vec3 travelled = p.position - glm::vec3(1, 2, 3);
        EXPECT_NEAR(glm::length(travelled), 1.0f, 1e-3f);
        EXPECT_GE(travelled.y / glm::length(travelled), std::cos(glm::radians(30.0f)) - 1e-4f)
            << "inside the cone";
        EXPECT_NEAR(p.size, effect->size * 0.5f, 1e-3f);
    }
    // Now 31 frames have run, one more than the 30 that make up the lifetime.
    Frames(16);
    EXPECT_TRUE(effect->particles().empty());
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleTest, ContinuousEffectEmitsItsRateUntilStopped) {
    effect->burst = false;
    effect->loop = true;
    effect->count = 30;  // per second
    // Longer than the two seconds the test runs, so no particle dies and the count shows emission
    // alone.
    effect->lifetime = 10;
    effect->Play();
    Frames(60);
    EXPECT_NEAR(static_cast<int>(effect->particles().size()), 30, 1);
    effect->Stop();
    Frames(60);
    EXPECT_NEAR(static_cast<int>(effect->particles().size()), 30, 1) << "live particles finish their life";
    EXPECT_TRUE(effect->isPlaying());
    effect->gameObject()->SetActive(false);
    EXPECT_TRUE(effect->particles().empty()) << "switching the object off clears it";
}

TEST_F(ParticleTest, EffectsNeverShiftTheGamesRandomDraws) {
    // Both generators start from the same seed. If Play or the frames drew from the runtime's
    // generator, the two sequences would no longer agree.
    engine::Random reference(1);  // the fixture's runtime is seeded with 1 too
    effect->Play();
    Frames(5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(runtime.random().Range(0, 1000000), reference.Range(0, 1000000));
}

}  // namespace
