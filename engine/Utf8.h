#pragma once
// UTF-8 well-formedness: text kept in stored settings and quoted in messages must be valid UTF-8.
#include <cstddef>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 sequence (1 to 4 bytes) that starts at text[at], or 0 when
// the bytes there are not one (a stray continuation byte, an overlong form, a surrogate, a cut).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

}  // namespace engine
