/*
 * Cuts the type's name out of the compiler's text for a template function and swaps each "::" for
 * a dot; text without the marker comes back unchanged.
 */
#include "engine/TypeName.h"

namespace engine::detail {

std::string DottedTypeName(std::string_view pretty) {
    // g++: "... [with T = A::B; std::string_view = ...]", clang: "... [T = A::B]"
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return std::string(pretty);
    start += 4;
    int depth = 0;
    auto end = start;
    for (; end < pretty.size(); ++end) {
        char c = pretty[end];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Only outside angle brackets does ';' or ']' end the name; the one in an int[3] argument
        // belongs to it.
        if (depth == 0 && (c == ';' || c == ']')) break;
    }
    std::string name(pretty.substr(start, end - start));
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace engine::detail
