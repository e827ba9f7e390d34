/*
 * Turns a path into text, and text into a JSON document, applying a limit before the costly step
 * of each. Reading checks the opened file and its size, then reads in growing chunks; parsing
 * scans the nesting and then builds the tree. Both return an empty optional on failure and put the
 * reason in `problem`.
 */
#include "engine/serialize/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/Excerpt.h"

namespace engine {

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& problem) {
    // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = "cannot open the file";
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> text;
    // The check is made on the open descriptor, not the path, so it describes the very file that
    // is read below even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = "not a regular file";
    } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        problem = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string read;
        // The buffer may reach maxBytes + 1, and that extra byte tells a file of exactly maxBytes
        // from a longer one. With a limit of 16777216 it doubles from 65536 to 16777216, then
        // grows by one last byte.
        read.resize(maxBytes < 65536 ? maxBytes + 1 : 65536);
        std::size_t used = 0;
        while (true) {
            if (used == read.size()) {
                if (read.size() > maxBytes) break;
                read.resize(std::min(read.size() * 2, maxBytes + 1));
            }
            const ssize_t n = ::read(fd, read.data() + used, read.size() - used);
            // A signal interrupted the call before it read anything, so it is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = "cannot read the file";
                break;
            }
            // The buffer has room at this point, so 0 means the end of the file. An empty file
            // yields an empty string, not a failure.
            if (n == 0) {
                read.resize(used);
                text = std::move(read);
                break;
            }
            used += static_cast<std::size_t>(n);
        }
        // The file grew while it was read.
        if (!text && problem.empty()) problem = "larger than " + std::to_string(maxBytes) + " bytes";
    }
    ::close(fd);
    return text;
}

namespace {
// The deepest nesting of arrays and objects, counted without building anything; strings are
// skipped so brackets inside them do not count. Stops early once past the limit.
std::size_t NestingDepth(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= kMaxJsonDepth; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character too: in "a\"[" the inner quote does not end the string,
            // so the bracket is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth is unsigned, so a stray closing bracket must not take it below zero; the
            // parser reports such text.
            --depth;
        }
    }
    return deepest;
}

// The parser's message without its exception tag, its quoted input cut to an excerpt.
std::string ShortMessage(std::string message) {
    if (message.starts_with("[json.exception.")) {
        if (auto end = message.find("] "); end != std::string::npos) message = message.substr(end + 2);
    }
    const auto open = message.find('\'');
    // Searching from the end keeps input that itself contains apostrophes in one piece.
    const auto close = message.rfind('\'');
    if (open != std::string::npos && close > open)
        message = message.substr(0, open) +
                  Quoted(std::string_view(message).substr(open + 1, close - open - 1)) +
                  message.substr(close + 1);
    return message;
}
}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& problem) {
    if (NestingDepth(text) > kMaxJsonDepth) {
        problem = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        problem = "not valid JSON: " + ShortMessage(error.what());
        return std::nullopt;
    }
}

}  // namespace engine
