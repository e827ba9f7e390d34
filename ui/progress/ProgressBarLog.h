#pragma once
// The kit's log lines, shared by every bar class.
#include <string>

#include "ui/progress/ProgressBarSettings.h"

namespace progress_bar_log {

// A float as the log shows it: the shortest text that reads back as the same float ("0.14", "100").
std::string Number(float value);

std::string Initialized(const std::string& typeName, float minValue, float maxValue, float currentValue,
                        bool decrease, VisualBehaviour visualBehaviour, FillDirection fillDirection);

std::string MinAboveMax(const std::string& typeName, float minValue, float maxValue);

}  // namespace progress_bar_log
