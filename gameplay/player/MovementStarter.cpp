#include "gameplay/player/MovementStarter.h"

#include "core/Observer.h"
#include "gameplay/finish/WinTrigger.h"

namespace Player {

void MovementStarter::Awake() {
    Templates::Observer::Instance().OnStartGame.Join(this, &MovementStarter::StartFollowers);
    finish_.Join(Level::WinTrigger::OnFinish, this, &MovementStarter::StopFollowers);
}

void MovementStarter::OnDestroy() {
    finish_.Leave();
}

void MovementStarter::SetFollow(bool follow) {
    for (const auto& follower : _playerFollowers) follower->follow = follow;
}

}  // namespace Player
