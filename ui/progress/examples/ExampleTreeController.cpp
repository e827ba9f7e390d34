/*
 * Links two bars through their channels. A key press damages the tree, the health bar's finish
 * event comes back to OnTreeFelled, and that refills the tree and sends the new count to the stage
 * bar. The finish listener is joined on enable and removed on disable.
 */
#include "ui/progress/examples/ExampleTreeController.h"

#include "engine/Input.h"
#include "engine/Runtime.h"

using HealthChannel = SceneLineProgressBar<HealthExampleTreeProgressBar>;
using StageChannel = SceneStageProgressBar<StageExampleTreeProgressBar>;

void ExampleTreeController::OnEnable() {
    HealthChannel::OnProgressFinished.Join(this, &ExampleTreeController::OnTreeFelled);
}

void ExampleTreeController::OnDisable() {
    HealthChannel::OnProgressFinished.Leave(this, &ExampleTreeController::OnTreeFelled);
}

void ExampleTreeController::Start() {
    InitializeStageBar();
    tree.InitializeHealthBar();
}

void ExampleTreeController::Update() {
    if (runtime().input().GetKeyDown(engine::Key::Space)) tree.ApplyDamage(chopDamage);
}

void ExampleTreeController::InitializeStageBar() {
    stageInitData = {0, static_cast<float>(felledTreesCountToWin), 0};
    StageChannel::InitializeProgress.Raise(stageInitData);
}

void ExampleTreeController::InstantiateNewTree() {
    // The count rises before it is sent: with 3 trees to win, the third felling sends 3, the stage
    // bar's maximum.
    ++felledTreesCount;
    // The next tree stands where the last one fell, at full health.
    tree.InitializeHealthBar();
    stageUpdateData.CurrentValue = static_cast<float>(felledTreesCount);
    StageChannel::UpdateProgress.Raise(stageUpdateData);
}
