#pragma once
// Reading JSON from files a user or a damaged disk may have made: only regular files of a bounded
// size are read (a FIFO, a device or a huge file is refused, never waited on or swallowed whole),
// and documents nested deeper than kMaxJsonDepth are refused before they are built, so nothing that
// walks a document recursively can run out of stack. Problems come back as one short line.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialize/Json.h"

namespace engine {

constexpr std::size_t kMaxJsonDepth = 128;
constexpr std::size_t kMaxJsonFileBytes = 16 * 1024 * 1024;

// The whole file, or none and the problem ("cannot open the file", "not a regular file",
// "larger than 16777216 bytes").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& problem);

// The document, or none and the problem ("not valid JSON: ...", "nested deeper than 128 levels").
std::optional<Json> ParseJson(std::string_view text, std::string& problem);

}  // namespace engine
