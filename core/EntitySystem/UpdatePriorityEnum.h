#pragma once
// An entity component's update priority class; lower numbers update first.
#include <cstdint>

namespace Templates::EntitySystem {

enum class UpdatePriorityEnum : std::int32_t {
    High = 0,
    Medium = 250,
    Low = 500,
    // The component's own number is used instead.
    Custom = -1,
};

}  // namespace Templates::EntitySystem
