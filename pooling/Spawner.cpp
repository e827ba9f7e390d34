/*
 * Runs an endless coroutine, begun in Start, that asks the shared ObjectPooler for objects near
 * the spawner. Every spawn draws a fresh position from RndPosition and uses the identity rotation.
 * The pointers handed out are not kept, so nothing here gives the objects back to their pools.
 */
#include "pooling/Spawner.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "pooling/ObjectPooler.h"

void Spawner::Start() {
    StartCoroutine(SpawnForever());
}

glm::vec3 Spawner::RndPosition() {
    engine::Random& random = runtime().random();
    // The two vertical draws add up: a = 2, b = -3 and c = 1 give one unit down and one to the
    // right.
    const int a = random.Range(-3, 3);
    const int b = random.Range(-3, 3);
    const int c = random.Range(-3, 3);
    const glm::vec3 up(0, 1, 0), right(1, 0, 0);
    return transform()->position() + up * static_cast<float>(a) + up * static_cast<float>(b) +
           right * static_cast<float>(c);
}

engine::Routine Spawner::SpawnForever() {
    // The constructor takes w first, so this is no rotation.
    const glm::quat identity(1, 0, 0, 0);
    co_await engine::WaitForSeconds{0.5f};
    while (true) {
        ObjectPooler::Instance().SpawnObject("1", RndPosition(), identity);
        engine::Log::Info("Spawned concrete object 1!");
        co_await engine::WaitForSeconds{0.5f};
        ObjectPooler::Instance().SpawnObject("2", RndPosition(), identity);
        engine::Log::Info("Spawned concrete object 2!");
        co_await engine::WaitForSeconds{0.5f};
        ObjectPooler::Instance().SpawnObject("3", RndPosition(), identity);
        engine::Log::Info("Spawned concrete object 3!");
        co_await engine::WaitForSeconds{1.0f};
        for (int i = 0; i < 3; ++i)
            ObjectPooler::Instance().SpawnRandomObject("cubes", RndPosition(), identity);
        engine::Log::Info("Spawned three random objects from group cubes!");
        co_await engine::WaitForSeconds{0.5f};
    }
}
