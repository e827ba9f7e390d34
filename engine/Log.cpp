/*
 * Sends each log line to the attached sinks in the order they were added. CaptureLog keeps the
 * lines for counting, and ConsoleLog prints them after RenderColourTags has turned the colour tags
 * into terminal codes or dropped them. Sinks are held as bare pointers and not owned, so each must
 * be removed before it is destroyed, as CaptureLog does itself.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {

std::vector<LogSink*>& Log::Sinks() {
    // Made on first use, so a sink in static storage can attach before main, whatever the order of
    // initialization.
    static std::vector<LogSink*> sinks;
    return sinks;
}

void Log::Write(LogLevel level, const std::string& text) {
    LogLine line{level, text};
    // A sink must not add or remove sinks while writing, as that changes the list being walked.
    for (LogSink* sink : Sinks()) sink->Write(line);
}

void Log::AddSink(LogSink* sink) {
    Sinks().push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

bool CaptureLog::Contains(const std::string& text) const {
    return Count(text) > 0;
}

int CaptureLog::Count(const std::string& text) const {
    // Whole lines are compared, not parts of them.
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

std::vector<std::string> CaptureLog::Texts() const {
    std::vector<std::string> texts;
    for (const auto& l : lines) texts.push_back(l.text);
    return texts;
}

ConsoleLog::ConsoleLog(std::FILE* out, bool terminalColours) : out_(out), colours_(terminalColours) {}

void ConsoleLog::Write(const LogLine& line) {
    const char* prefix = "";
    if (line.level == LogLevel::Warning) prefix = colours_ ? "\x1b[33mWarning:\x1b[0m " : "Warning: ";
    if (line.level == LogLevel::Error) prefix = colours_ ? "\x1b[31mError:\x1b[0m " : "Error: ";
    std::fprintf(out_, "%s%s\n", prefix, RenderColourTags(line.text, colours_).c_str());
    std::fflush(out_);
}

namespace {
std::string AnsiFor(std::string colour) {
    static const std::map<std::string, std::string> kColourCodes = {
        {"black", "30"},   {"red", "31"},    {"green", "32"}, {"yellow", "33"}, {"blue", "34"},
        {"magenta", "35"}, {"purple", "35"}, {"cyan", "36"},  {"white", "37"},  {"orange", "38;5;208"},
        {"lime", "92"},    {"grey", "90"},   {"gray", "90"},
    };
    std::transform(colour.begin(), colour.end(), colour.begin(), ::tolower);
    auto it = kColourCodes.find(colour);
    // An unknown name gives 39, the terminal's default colour.
    return "\x1b[" + (it == kColourCodes.end() ? std::string("39") : it->second) + "m";
}
}  // namespace

std::string RenderColourTags(const std::string& text, bool ansi) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 7, "<color=") == 0) {
            auto close = text.find('>', i);
            // Without a closing bracket the tag is copied as plain text, one character at a time.
            if (close != std::string::npos) {
                // For a tag with color="Red" this takes "Red" with its quotes, which the next
                // steps strip; AnsiFor then lowers it to red, code 31.
                std::string colour = text.substr(i + 7, close - i - 7);
                if (!colour.empty() && (colour.front() == '"' || colour.front() == '\''))
                    colour = colour.substr(1);
                if (!colour.empty() && (colour.back() == '"' || colour.back() == '\'')) colour.pop_back();
                if (ansi) out += AnsiFor(colour);
                i = close + 1;
                continue;
            }
        }
        if (text.compare(i, 8, "</color>") == 0) {
            if (ansi) out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
