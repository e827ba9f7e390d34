#include "gameplay/finish/WinTrigger.h"

#include "core/DelayHandler.h"
#include "core/Observer.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Level {

void WinTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(Templates::Tags::Player)) return;
    OnFinish.Raise();
    if (!callWin) return;
    // The win callbacks as they stand now run directly: no guard, no change of the launch flag.
    engine::Event<> winCallbacks = Templates::Observer::Instance().OnWinLevel;
    Templates::DelayHandler::Instance().DelayedCallCoroutine(
        kWinDelay, [winCallbacks]() mutable { winCallbacks.Raise(); });
}

}  // namespace Level
