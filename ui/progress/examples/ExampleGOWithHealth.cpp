/*
 * Turns a press of X into one hit and passes the lowered health to the referenced bar.
 */
#include "ui/progress/examples/ExampleGOWithHealth.h"

#include "engine/Input.h"
#include "engine/Runtime.h"

void ExampleGOWithHealth::Update() {
    if (runtime().input().GetKeyDown(engine::Key::X)) ApplyDamage(hitDamage);
}

void ExampleGOWithHealth::InitializeHealthBar() {
    healthBar->Initialize(0, maxHP, currentHP);
}

void ExampleGOWithHealth::ApplyDamage(float damage) {
    // With the default values, ten hits of 10 bring 100 down to 0.
    currentHP -= damage;
    healthBar->UpdateCurrentProgress(currentHP);
}
