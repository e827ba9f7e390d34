/*
 * Contact with the player frees the gathered pieces, gives each its own random velocity and then
 * raises OnHit, which makes the creature shrink. Only pieces already in _wallPieces fly; nothing
 * is searched for at the moment of contact.
 */
#include "gameplay/obstacles/Wall.h"

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider.h"

namespace Obstacles {

namespace {
// The pieces spin at a tenth of their speed, in radians per second.
constexpr float kSpinPerSpeed = 0.1f;
}  // namespace

void Wall::GatherPieces() {
    _wallPieces.clear();
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(false))
        _wallPieces.emplace_back(body);
}

void Wall::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(Templates::Tags::Player)) return;
    Explode();
    OnHit.Raise();
}

void Wall::Explode() {
    for (const auto& piece : _wallPieces) {
        auto& body = *piece;
        // Released first, because a kinematic body isn't driven by its velocity.
        body.isKinematic = false;
        const glm::vec3 velocity = RandomVelocity();
        body.velocity = velocity;
        // The spin axis is the flight direction: a piece flying at 20 turns at 2 radians per
        // second.
        body.angularVelocity = velocity * kSpinPerSpeed;
    }
}

glm::vec3 Wall::RandomVelocity() {
    engine::Random& random = runtime().random();
    // Speeds run along the wall's own axes, so a turned wall throws its pieces its own way.
    const engine::Transform* t = transform();
    const float a = random.Range(_forwardRandomSpeedRange.x, _forwardRandomSpeedRange.y);
    const float b = random.Range(_verticalRandomSpeedRange.x, _verticalRandomSpeedRange.y);
    const float c = random.Range(_sideRandomSpeedRange.x, _sideRandomSpeedRange.y);
    return t->forward() * a + t->up() * b + t->right() * c;
}

}  // namespace Obstacles
