#pragma once
// The game-flow hub: the level's five callback lists and the flag that lets one win or loss through.
#include "core/Singleton.h"
#include "engine/Event.h"

namespace Templates {

class Observer : public Singleton<Observer> {
  public:
    Observer();

    engine::Event<> OnStartGame;
    engine::Event<> OnLoseLevel;
    engine::Event<> OnWinLevel;
    engine::Event<> OnLoadNextScene;
    engine::Event<> OnRestartScene;

    bool IsGameLaunched = false;

    // Raise OnWinLevel / OnLoseLevel once per started level; otherwise nothing happens.
    void CallOnWinLevel();
    void CallOnLoseLevel();

    void Start() override;

  private:
    void SetGameLaunched();
    void CallOnce(engine::Event<>& list);
};

}  // namespace Templates
