#pragma once
// While one of these lives, SIGINT and SIGTERM ask the running loop to stop after its frame, so the
// stored settings are saved on the way out instead of the process dying mid-frame.
#include <csignal>

namespace app {

class StopOnSignals {
  public:
    StopOnSignals();
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

    static bool Requested();

  private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

}  // namespace app
