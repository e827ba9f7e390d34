/*
 * Keeps a whole-number stage and sends it to the bar's channel as a float, only when a key changes
 * it. The finish event comes back through the same channel and starts the Win coroutine. After its
 * delay, Win sets the bar up again with a new range.
 */
#include "ui/progress/examples/StageController.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

using StageChannel = SceneStageProgressBar<ExampleStageBar>;

void StageController::OnEnable() {
    StageChannel::OnProgressFinished.Join(this, &StageController::OnStageBarFinished);
}

void StageController::OnDisable() {
    StageChannel::OnProgressFinished.Leave(this, &StageController::OnStageBarFinished);
}

void StageController::Update() {
    const engine::Input& input = runtime().input();
    if (input.GetKeyDown(engine::Key::D)) {
        ++currentStage;
        UpdateStageBar();
    }
    if (input.GetKeyDown(engine::Key::A)) {
        --currentStage;
        UpdateStageBar();
    }
    // The bar was sent the stage before this clamp.
    currentStage = std::clamp(currentStage, 0, stageToWin);
}

void StageController::InitializeStageBar() {
    initData = {0, static_cast<float>(stageToWin), static_cast<float>(currentStage)};
    StageChannel::InitializeProgress.Raise(initData);
}

void StageController::UpdateStageBar() {
    updateData.CurrentValue = static_cast<float>(currentStage);
    StageChannel::UpdateProgress.Raise(updateData);
}

void StageController::RandomInitialize() {
    // Both fields must be set before InitializeStageBar copies them into the record. Otherwise a
    // stage of 10 left from the last run could be sent with a new maximum of 4.
    currentStage = 0;
    stageToWin = runtime().random().Range(2, 10);
    InitializeStageBar();
}

void StageController::OnStageBarFinished(OnFinishProgress<ExampleStageBar>) {
    // Running Win as a coroutine lets it wait out the delay without blocking the event that called
    // it.
    StartCoroutine(Win());
}

engine::Routine StageController::Win() {
    engine::Log::Info("<color=green> Win! </color>");
    co_await engine::WaitForSeconds{kRestartDelay};
    engine::Log::Info("Random reinitialization stagebar");
    RandomInitialize();
}
