#include "gameplay/finish/SkinRunOnFinish.h"

#include "gameplay/finish/WinTrigger.h"

namespace Level {

void SkinRunOnFinish::Start() {
    WinTrigger::OnFinish.Join(this, &SkinRunOnFinish::OnFinish);
}

void SkinRunOnFinish::OnFinish() {
    skinChanger->FinishRun(&*finishPlace);
}

}  // namespace Level
