#pragma once
// Short quotes of outside text (file keys, ids, names, command-line words) for one-line messages.
#include <string>
#include <string_view>

namespace engine {

// At most `limit` bytes of text, cut at a character boundary and marked "…" when cut; control
// characters and bytes that are not UTF-8 are written as \xNN, so a line stays one readable line.
std::string Excerpt(std::string_view text, std::size_t limit = 60);

// The excerpt in single quotes: "unknown key " + Quoted(key).
inline std::string Quoted(std::string_view text) {
    return "'" + Excerpt(text) + "'";
}

}  // namespace engine
