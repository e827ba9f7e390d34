/*
 * Defines how a bar's value is turned into what it shows, with the names that the log prints for
 * these choices.
 */
#pragma once
// The three settings every progress bar of the kit shares.
#include "engine/serialize/EnumNames.h"

enum class FillDirection { Original = 0, Reverted = 1 };
// Inverted changes only the picture, not the finish check: on a line bar from 0 to 10, the value 3
// fills 0.7.
enum class VisualBehaviour { SameAsActual = 0, InvertedRelativeToActual = 1 };
// VisuallyOnly sets the value at once and moves the fill after it; ActuallyAndVisually moves the
// value itself, so the finish waits until the moving value gets there. Stage bars throw when asked
// for this setting.
enum class SmoothType { None = 0, VisuallyOnly = 1, ActuallyAndVisually = 2 };

template <>
struct engine::EnumNames<FillDirection> {
    static constexpr engine::EnumName<FillDirection> kNames[] = {
        {FillDirection::Original, "Original"},
        {FillDirection::Reverted, "Reverted"},
    };
};

template <>
struct engine::EnumNames<VisualBehaviour> {
    static constexpr engine::EnumName<VisualBehaviour> kNames[] = {
        {VisualBehaviour::SameAsActual, "SameAsActual"},
        {VisualBehaviour::InvertedRelativeToActual, "InvertedRelativeToActual"},
    };
};

template <>
struct engine::EnumNames<SmoothType> {
    static constexpr engine::EnumName<SmoothType> kNames[] = {
        {SmoothType::None, "None"},
        {SmoothType::VisuallyOnly, "VisuallyOnly"},
        {SmoothType::ActuallyAndVisually, "ActuallyAndVisually"},
    };
};
