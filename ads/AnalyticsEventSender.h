#pragma once
// Turns the level's game-flow events into reports to the publisher services layer.
#include "engine/Behaviour.h"

class AnalyticsEventSender : public engine::Behaviour {
  public:
    void Start() override;

    void SendPlayerStartedLvl();
    void SendPlayerCompletedlvl();
    void SendPlayerFailedlvl();
    void SendPlayerRestartedlvl();
};
