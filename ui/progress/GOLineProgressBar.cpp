/*
 * Hands plain numbers to the shared line-bar steps and names the bar in the log by its scene
 * object.
 */
#include "ui/progress/GOLineProgressBar.h"

#include "engine/GameObject.h"

void GOLineProgressBar::Initialize(float minValue, float maxValue, float currentValue) {
    InitializeValues(minValue, maxValue, currentValue, "on GameObject " + gameObject()->name());
}

std::string GOLineProgressBar::FinishSubject() const {
    return "on GameObject " + gameObject()->name();
}
