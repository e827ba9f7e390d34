/*
 * Joins the level start and the finish to one switch, which writes the same follow flag to each
 * listed spline follower.
 */
#include "gameplay/player/MovementStarter.h"

#include "core/Observer.h"
#include "gameplay/finish/WinTrigger.h"

namespace Player {

void MovementStarter::Awake() {
    Templates::Observer::Instance().OnStartGame.Join(this, &MovementStarter::StartFollowers);
    Level::WinTrigger::OnFinish.Join(this, &MovementStarter::StopFollowers);
}

void MovementStarter::SetFollow(bool follow) {
    for (const auto& follower : _playerFollowers) follower->follow = follow;
}

}  // namespace Player
