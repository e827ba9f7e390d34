/*
 * First contact with an Inflating parents the food to its eat point and runs three tweens
 * together; the end of the move hides the object and raises OnAbsorb.
 */
#include "gameplay/inflation/Food.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "gameplay/inflation/Inflating.h"

void Food::OnTriggerEnter(engine::Collider& other) {
    if (_isEaten) return;
    Inflating* creature = other.gameObject()->GetComponent<Inflating>();
    if (!creature) return;
    // Set before the raise and the tweens, so a second contact on the way in does nothing.
    _isEaten = true;
    OnEat.Raise();

    engine::Transform* self = transform();
    self->SetParent(&*creature->eatPoint, true);
    const glm::vec3 e = self->localEulerAngles();
    engine::Ref<engine::GameObject> object(gameObject());
    engine::tween::LocalMove(*self, {0, 0, 0}, kSwallowSeconds)
        .SetEase(engine::tween::Ease::InQuad)
        .OnComplete([object] {
            // The object may be gone by now; the absorb is still raised.
            if (object) object->SetActive(false);
            OnAbsorb.Raise();
        });
    engine::tween::Scale(*self, {0, 0, 0}, kSwallowSeconds).SetEase(engine::tween::Ease::InQuad);
    engine::tween::Rotate(*self, {e.x - 90, e.y, e.z}, kSwallowSeconds);
}
