/*
 * Start joins this component to the level events of the shared Observer; the start, win and lose
 * handlers then pass each event straight on to PublisherServices. Nothing is stored or queued
 * here.
 */
#include "ads/AnalyticsEventSender.h"

#include "ads/PublisherServices.h"
#include "core/LevelManager.h"
#include "core/Observer.h"

void AnalyticsEventSender::Start() {
    Templates::Observer& observer = Templates::Observer::Instance();
    observer.OnStartGame.Join(this, &AnalyticsEventSender::SendPlayerStartedLvl);
    observer.OnWinLevel.Join(this, &AnalyticsEventSender::SendPlayerCompletedlvl);
    observer.OnLoseLevel.Join(this, &AnalyticsEventSender::SendPlayerFailedlvl);
    observer.OnRestartScene.Join(this, &AnalyticsEventSender::SendPlayerRestartedlvl);
}

void AnalyticsEventSender::SendPlayerStartedLvl() {
    // The level number is read when the event fires, so LevelManager must already be on the level
    // that starts.
    Publisher::PublisherServices::Instance().OnGameStarted(
        Templates::LevelManager::Instance().CurrentDisplayLevelNumber());
}

void AnalyticsEventSender::SendPlayerCompletedlvl() {
    // Finish reports carry no level, so a reader has to take it from the start report before them;
    // the score is a fixed 0.
    Publisher::PublisherServices::Instance().OnGameFinished(true, 0);
}

void AnalyticsEventSender::SendPlayerFailedlvl() {
    Publisher::PublisherServices::Instance().OnGameFinished(false, 0);
}

// A restart is not reported; the new scene's start is.
void AnalyticsEventSender::SendPlayerRestartedlvl() {}
