#pragma once
// A float as the shortest text that reads back as the same float: 3 → "3", 2.5 → "2.5", 1e6 → "1e+06".
#include <string>

namespace engine {

std::string FormatShortest(float value);

namespace detail {
// The same text built from printf and strtof, for C++ libraries without std::to_chars for floats
// (the browser build's).
std::string FormatShortestPortable(float value);
}  // namespace detail

}  // namespace engine
