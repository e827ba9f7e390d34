/*
 * Walks outside text one piece at a time, a whole UTF-8 sequence or a single escaped byte, and
 * stops before the piece that would pass the limit.
 */
#include "engine/Excerpt.h"

#include <cstdio>

#include "engine/Utf8.h"

namespace engine {

std::string Excerpt(std::string_view text, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t take = c < 0x20 || c == 0x7f ? 0 : Utf8SequenceLength(text, i);
        std::string piece;
        if (take > 0) {
            piece = text.substr(i, take);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            piece = escaped;
            take = 1;
        }
        // The mark is not counted: with limit 3, "abcd" gives "abc" and then the mark.
        if (out.size() + piece.size() > limit) return out + "…";
        out += piece;
        i += take;
    }
    return out;
}

}  // namespace engine
