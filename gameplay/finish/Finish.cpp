#include "gameplay/finish/Finish.h"

#include "core/DelayHandler.h"
#include "core/Observer.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Templates {

void Finish::OnTriggerEnter(engine::Collider& other) {
    if (!callWin || !other.gameObject()->CompareTag(Tags::Player)) return;
    // The hub of this moment; the guarded call lets only the first announcement through.
    engine::Ref<Observer> observer(&Observer::Instance());
    DelayHandler::Instance().DelayedCallAsync(delay, [observer] {
        if (observer) observer->CallOnWinLevel();
    });
}

}  // namespace Templates
