/*
 * Keeps one tree's health and raises it on the health bar's channel, on a refill and after each
 * hit.
 */
#include "ui/progress/examples/ExampleTree.h"

using HealthChannel = SceneLineProgressBar<HealthExampleTreeProgressBar>;

void ExampleTree::InitializeHealthBar() {
    // The same object serves again as the next tree, so its health is refilled here.
    currentHealth = maxHealth;
    healthInitData = {0, maxHealth, maxHealth};
    HealthChannel::InitializeProgress.Raise(healthInitData);
}

void ExampleTree::ApplyDamage(float amount) {
    currentHealth -= amount;
    healthUpdateData.CurrentValue = currentHealth;
    HealthChannel::UpdateProgress.Raise(healthUpdateData);
}
