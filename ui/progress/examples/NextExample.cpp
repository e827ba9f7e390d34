/*
 * Connects the button on its own object to scene loading, and throws at start if there is none.
 */
#include "ui/progress/examples/NextExample.h"

#include "engine/Errors.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"

void NextExample::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) throw engine::GameError("NextExample needs a Button on its object");
    // sceneIndex is read at the click, not when joining.
    button->onClick.Join(this, [this] { runtime().LoadScene(sceneIndex); });
}
