#pragma once
// The tree-felling example: Space chops the standing tree; when its health bar finishes the tree
// falls, a new one stands, and the stage bar counts the felled trees up to the win.
#include "engine/Behaviour.h"
#include "ui/progress/ProgressBarData.h"
#include "ui/progress/examples/ExampleProgressBars.h"
#include "ui/progress/examples/ExampleTree.h"

class ExampleTreeController : public engine::Behaviour {
  public:
    int felledTreesCountToWin = 3;
    int felledTreesCount = 0;
    // The standing tree.
    ExampleTree tree;
    float chopDamage = 25;
    // The records last sent.
    InitialData<StageExampleTreeProgressBar> stageInitData;
    UpdateData<StageExampleTreeProgressBar> stageUpdateData;

    template <class V>
    void Fields(V& v) {
        v("felledTreesCountToWin", felledTreesCountToWin);
        v("tree", tree);
        v("chopDamage", chopDamage);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void InitializeStageBar();
    void InstantiateNewTree();

  private:
    void OnTreeFelled(OnFinishProgress<HealthExampleTreeProgressBar>) { InstantiateNewTree(); }
};
