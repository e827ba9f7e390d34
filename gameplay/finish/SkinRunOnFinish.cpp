/*
 * Links the static finish list to the skin changer: Start joins it, and the callback passes
 * FinishRun a pointer to this level's finish place.
 */
#include "gameplay/finish/SkinRunOnFinish.h"

#include "gameplay/finish/WinTrigger.h"

namespace gameplay {

void SkinRunOnFinish::Start() {
    Level::WinTrigger::OnFinish.Join(this, &SkinRunOnFinish::OnFinish);
}

void SkinRunOnFinish::OnFinish() {
    skinChanger->FinishRun(&*finishPlace);
}

}  // namespace gameplay
