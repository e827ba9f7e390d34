#include "core/Observer.h"

#include "engine/Log.h"

namespace Templates {

namespace {
void JoinLogLine(engine::Event<>& list, const char* line) {
    list.Join(&list, [line] { engine::Log::Info(line); });
}
}  // namespace

// The logging callbacks join at construction, so each list's log line is the first effect of a raise.
Observer::Observer() {
    JoinLogLine(OnStartGame, "OnStartGame");
    JoinLogLine(OnLoseLevel, "OnLoseLevel");
    JoinLogLine(OnWinLevel, "OnWinLevel");
    JoinLogLine(OnLoadNextScene, "OnLoadNextLevel");
    JoinLogLine(OnRestartScene, "OnRestart");
}

// Joining on the first frame puts the flag after every creation-time and enable-time joiner.
void Observer::Start() {
    OnStartGame.Join(this, &Observer::SetGameLaunched);
}

void Observer::SetGameLaunched() {
    IsGameLaunched = true;
}

void Observer::CallOnWinLevel() {
    CallOnce(OnWinLevel);
}

void Observer::CallOnLoseLevel() {
    CallOnce(OnLoseLevel);
}

// The flag is cleared before any callback runs, so a callback that announces again achieves nothing.
void Observer::CallOnce(engine::Event<>& list) {
    if (!IsGameLaunched) return;
    IsGameLaunched = false;
    list.Raise();
}

}  // namespace Templates
