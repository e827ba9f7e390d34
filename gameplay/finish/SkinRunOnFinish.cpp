#include "gameplay/finish/SkinRunOnFinish.h"

#include "gameplay/finish/WinTrigger.h"

namespace Level {

void SkinRunOnFinish::Start() {
    finish_.Join(WinTrigger::OnFinish, this, &SkinRunOnFinish::OnFinish);
}

void SkinRunOnFinish::OnDestroy() {
    finish_.Leave();
}

void SkinRunOnFinish::OnFinish() {
    skinChanger->FinishRun(&*finishPlace);
}

}  // namespace Level
