#pragma once
// Enums are written in files by enumerator name. Give each serialised enum a name table next to
// its declaration, at namespace scope:
//
//   template <>
//   struct engine::EnumNames<Templates::ScenesLoadType> {
//       static constexpr engine::EnumName<Templates::ScenesLoadType> kNames[] = {
//           {Templates::ScenesLoadType::Linear, "Linear"},
//           {Templates::ScenesLoadType::Random, "Random"},
//           {Templates::ScenesLoadType::RandomAfterLinear, "RandomAfterLinear"},
//       };
//   };
//
// A name that is not in the table is a load error (the message lists the valid names); numbers are
// not accepted, so a reordered enum never silently changes what a file means. An enum used as a
// field without a table does not compile.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;  // specialise with `static constexpr EnumName<E> kNames[]`

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::kNames;
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::kNames)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

template <NamedEnum E>
std::optional<std::string_view> EnumToName(E value) {
    for (const auto& entry : EnumNames<E>::kNames)
        if (entry.value == value) return entry.name;
    return std::nullopt;
}

// "Linear, Random, RandomAfterLinear": for error messages.
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumNames<E>::kNames) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

}  // namespace engine
