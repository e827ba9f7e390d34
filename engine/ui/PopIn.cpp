/*
 * Restarts the pop on every enable, first killing the transform's running tweens so that an
 * unfinished pop does not fight the new one.
 */
#include "engine/ui/PopIn.h"

#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

void PopIn::OnEnable() {
    Transform& t = *transform();
    tween::Kill(t);
    t.SetLocalScale({0, 0, 1});
    t.SetLocalEulerAngles({0, 0, turn});
    tween::Scale(t, {1, 1, 1}, duration).SetEase(tween::Ease::OutBack);
    tween::LocalRotate(t, glm::vec3(0), duration).SetEase(tween::Ease::OutBack);
}

}  // namespace engine::ui
