#pragma once
// The log: information, warning and error lines, word for word, to every attached sink.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

class Log {
  public:
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

  private:
    static std::vector<LogSink*>& Sinks();
};

// Keeps every line as it was written, colour tags included; tests read it.
class CaptureLog : public LogSink {
  public:
    CaptureLog() { Log::AddSink(this); }
    ~CaptureLog() override { Log::RemoveSink(this); }
    CaptureLog(const CaptureLog&) = delete;
    CaptureLog& operator=(const CaptureLog&) = delete;

    void Write(const LogLine& line) override { lines.push_back(line); }
    void Clear() { lines.clear(); }
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    std::vector<std::string> Texts() const;

    std::vector<LogLine> lines;
};

// Writes to a stream; rich-text colour tags become terminal colours only when asked.
class ConsoleLog : public LogSink {
  public:
    ConsoleLog(std::FILE* out, bool terminalColours);
    void Write(const LogLine& line) override;

  private:
    std::FILE* out_;
    bool colours_;
};

// "<color=red>x</color>" → ANSI colour codes, or the text without tags.
std::string RenderColourTags(const std::string& text, bool ansi);

}  // namespace engine
