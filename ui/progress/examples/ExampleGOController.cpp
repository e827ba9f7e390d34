/*
 * Calls its bar through a direct reference, with no channel between them. The finish callback is
 * joined on enable, and Start sets the range from 0 to full health. Update then calls the bar only
 * on frames where Z or C is held.
 */
#include "ui/progress/examples/ExampleGOController.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

void ExampleGOController::OnEnable() {
    exampleBar->OnProgressFinished().Join(this, &ExampleGOController::Death);
}

void ExampleGOController::Start() {
    currHP = kFullHealth;
    // Full health serves as both maximum and current value, so the bar starts at 100 of 100.
    exampleBar->Initialize(0, currHP, currHP);
}

void ExampleGOController::Update() {
    const engine::Input& input = runtime().input();
    const float step = kSpeed * runtime().time().deltaTime();
    if (input.GetKey(engine::Key::Z)) {
        currHP -= step;
        exampleBar->UpdateCurrentProgress(currHP);
    }
    if (input.GetKey(engine::Key::C)) {
        currHP += step;
        exampleBar->UpdateCurrentProgress(currHP);
    }
    // The bar was sent the value before this clamp.
    currHP = std::clamp(currHP, 0.0f, kFullHealth);
}

void ExampleGOController::Death() {
    engine::Log::Info("<color=yellow> Finish in GO progress bar! </color>");
}
