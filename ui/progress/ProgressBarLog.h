#pragma once
// The kit's log lines, shared by every bar class.
#include <string>

#include "ui/progress/ProgressBarSettings.h"

namespace progress {

// A float as the log shows it: the shortest text that reads back as the same float ("0.14", "100").
std::string Number(float value);

// "Initialized <bar> with Values …": `bar` is the scene bar's type name, or "on GameObject <name>".
std::string Initialized(const std::string& bar, float minValue, float maxValue, float currentValue,
                        bool decrease, VisualBehaviour visualBehaviour, FillDirection fillDirection);

// `bar` as the finish line names it: "in <type>" or "on GameObject <name>".
std::string MinAboveMax(const std::string& bar, float minValue, float maxValue);

}  // namespace progress
