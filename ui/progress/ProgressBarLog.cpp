/*
 * Builds the text of the bars' log lines; the bars themselves write it to the log.
 */
#include "ui/progress/ProgressBarLog.h"

#include "engine/FormatShortest.h"

namespace progress {

std::string Number(float value) {
    return engine::FormatShortest(value);
}

// Both settings need an entry in their EnumNames tables, because the looked-up names are
// dereferenced here.
std::string Initialized(const std::string& bar, float minValue, float maxValue, float currentValue,
                        bool decrease, VisualBehaviour visualBehaviour, FillDirection fillDirection) {
    return "Initialized " + bar + " with Values (click for full details)" +
           "\n MinValue = " + Number(minValue) + ", MaxValue = " + Number(maxValue) +
           ", CurrentValue = " + Number(currentValue) + "." +
           "\n Is this progress decreasing?=" + (decrease ? "True" : "False") + "." +
           "\n Visual behaviour == " + std::string(*engine::EnumToName(visualBehaviour)) +
           "\n Fill direction == " + std::string(*engine::EnumToName(fillDirection));
}

// The bar's name closes the sentence, so it must carry its own preposition: "MinValue (5) is
// greater than MaxValue (1) in LevelProgressBar".
std::string MinAboveMax(const std::string& bar, float minValue, float maxValue) {
    return "MinValue (" + Number(minValue) + ") is greater than MaxValue (" + Number(maxValue) + ") " + bar;
}

}  // namespace progress
