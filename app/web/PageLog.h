#pragma once
// The game's log in the browser's console, each line at its level (console.log, warn, error).
#include "engine/Log.h"

namespace app {

class PageLog : public engine::LogSink {
  public:
    PageLog() { engine::Log::AddSink(this); }
    ~PageLog() override { engine::Log::RemoveSink(this); }
    PageLog(const PageLog&) = delete;
    PageLog& operator=(const PageLog&) = delete;

    void Write(const engine::LogLine& line) override;
};

}  // namespace app
