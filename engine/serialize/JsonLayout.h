#pragma once
// The one layout of every JSON file the project writes: two-space indents; an array or object that
// holds only plain values (numbers, strings, booleans, null) on one line when that line fits in
// kJsonLayoutWidth columns; everything else one item per line. Keys keep their order.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialize/Json.h"

namespace engine {

inline constexpr std::size_t kJsonLayoutWidth = 100;

// A JSON value as the layout sees it. A plain value is kept as the text it is written with, so a
// number read from a file keeps its digits (0.1 stays 0.1, 9.0 stays 9.0, 3 stays 3).
struct JsonItem;
struct JsonText {
    enum class Kind { Plain, Array, Object };
    Kind kind = Kind::Plain;
    std::string plain;            // a plain value's JSON text
    std::vector<JsonItem> items;  // keys are empty in an array
};
// (key, value) of an array or object; a pair of its own, as a std::pair cannot hold the incomplete
// JsonText for clang.
struct JsonItem {
    JsonItem(std::string key, JsonText value) : first(std::move(key)), second(std::move(value)) {}
    std::string first;
    JsonText second;
};

// Reads a JSON document, keeping each number as written. Throws Json::parse_error.
JsonText ParseJsonText(std::string_view json);
// A document built in code; numbers are the shortest text that reads back as the same value.
JsonText ToJsonText(const Json& json);

// The document in the layout, ending with a newline.
std::string LayOut(const JsonText& document);
inline std::string FormatJson(const Json& json) {
    return LayOut(ToJsonText(json));
}

}  // namespace engine
