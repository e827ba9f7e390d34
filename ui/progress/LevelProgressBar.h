#pragma once
// The level screen's bar: shows the displayed level number and offers a bar for progress within
// the level. Hides itself when the level is won or lost.
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Text.h"
#include "ui/progress/SceneLineProgressBar.h"

class LevelProgressBar : public SceneLineProgressBar<LevelProgressBar> {
  public:
    engine::Ref<engine::ui::Text> levelNumber;
    InitialData<LevelProgressBar> initialData;
    UpdateData<LevelProgressBar> updateData;

    template <class V>
    void Fields(V& v) {
        SceneLineProgressBar::Fields(v);
        v("levelNumber", levelNumber, engine::kRequired);
    }

    // For level logic: initialise and update this bar directly.
    void InitializeProgress(float minValue, float maxValue, float currentValue);
    void UpdateProgress(float currentValue);

    void Awake() override;
};
