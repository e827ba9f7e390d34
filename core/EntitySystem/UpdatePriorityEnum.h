#pragma once
// An entity component's update priority class; lower numbers update first.
#include <cstdint>

#include "engine/serialize/EnumNames.h"

namespace Templates::EntitySystem {

enum class UpdatePriorityEnum : std::int32_t {
    High = 0,
    Medium = 250,
    Low = 500,
    // The component's own number is used instead.
    Custom = -1,
};

}  // namespace Templates::EntitySystem

template <>
struct engine::EnumNames<Templates::EntitySystem::UpdatePriorityEnum> {
    static constexpr engine::EnumName<Templates::EntitySystem::UpdatePriorityEnum> kNames[] = {
        {Templates::EntitySystem::UpdatePriorityEnum::High, "High"},
        {Templates::EntitySystem::UpdatePriorityEnum::Medium, "Medium"},
        {Templates::EntitySystem::UpdatePriorityEnum::Low, "Low"},
        {Templates::EntitySystem::UpdatePriorityEnum::Custom, "Custom"},
    };
};
