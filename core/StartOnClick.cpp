#include "core/StartOnClick.h"

#include "core/Observer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace Templates {

void StartOnClick::Update() {
    const engine::Input& input = runtime().input();
    // A press a UI button took (the shop, settings) is not a tap on the world.
    if (!input.GetMouseButtonDown() || input.pressTakenByUi()) return;
    Observer::Instance().OnStartGame.Raise();
    gameObject()->SetActive(false);
}

}  // namespace Templates
