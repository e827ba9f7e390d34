/*
 * Runs the line's text through RenderColourTags, then picks the console call by level; the local
 * string keeps the characters alive until that call returns.
 */
#include "app/web/PageLog.h"

#include <emscripten/console.h>

namespace app {

void PageLog::Write(const engine::LogLine& line) {
    const std::string text = engine::RenderColourTags(line.text, false);
    switch (line.level) {
        case engine::LogLevel::Info:
            emscripten_console_log(text.c_str());
            break;
        case engine::LogLevel::Warning:
            emscripten_console_warn(text.c_str());
            break;
        case engine::LogLevel::Error:
            emscripten_console_error(text.c_str());
            break;
    }
}

}  // namespace app
