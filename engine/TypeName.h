#pragma once
// Qualified type names as the game prints them: scopes joined by dots ("Templates.Observer").
#include <string>
#include <string_view>

namespace engine {
namespace detail {
std::string DottedTypeName(std::string_view prettyFunction);

template <class T>
constexpr std::string_view PrettyFunction() {
    return __PRETTY_FUNCTION__;
}
}  // namespace detail

template <class T>
const std::string& TypeName() {
    static const std::string kName = detail::DottedTypeName(detail::PrettyFunction<T>());
    return kName;
}
}  // namespace engine
