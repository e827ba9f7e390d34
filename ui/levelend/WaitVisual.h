#pragma once
// How a rewarded-video waiter shows that no video is ready.
#include <cstdint>

#include "engine/serialize/EnumNames.h"

namespace Templates::UI {

enum class WaitVisual : std::int32_t {
    // The content dims to half alpha and takes no presses.
    FadeWhileWait = 0,
    // The content hides and a loading picture spins in its place.
    RotateLoadImage = 1,
};

}  // namespace Templates::UI

template <>
struct engine::EnumNames<Templates::UI::WaitVisual> {
    using E = Templates::UI::WaitVisual;
    static constexpr engine::EnumName<E> kNames[] = {
        {E::FadeWhileWait, "FadeWhileWait"},
        {E::RotateLoadImage, "RotateLoadImage"},
    };
};
