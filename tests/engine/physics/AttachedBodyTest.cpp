// A collider's body is the nearest Rigidbody up its hierarchy, also after the hierarchy changes.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/RuntimeFixture.h"

namespace {

struct AttachedBody : ::testing::Test, test_support::RuntimeFixture {};

TEST_F(AttachedBody, FollowsBodiesAddedDestroyedAndNewParents) {
    LoadScene("A", [](engine::Runtime& rt) { rt.CreateGameObject("root"); });
    engine::GameObject* parent = runtime.CreateGameObject("parent");
    engine::GameObject* other = runtime.CreateGameObject("other");
    auto* otherBody = other->AddComponent<engine::Rigidbody>();
    auto* collider = runtime.CreateGameObject("child", parent)->AddComponent<engine::SphereCollider>();
    // Asked once before any body exists, so that a remembered null would show in the next check.
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    auto* body = parent->AddComponent<engine::Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), body);

    // The old parent keeps its body, but it is no longer above the collider and must not count.
    collider->transform()->SetParent(other->transform());
    EXPECT_EQ(collider->attachedRigidbody(), otherBody);

    // The collider still hangs under the object that lost its body. A frame runs before the check,
    // so the test doesn't require Destroy to act at once.
    runtime.Destroy(otherBody);
    Frames(1);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
}

}  // namespace
