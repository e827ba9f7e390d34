#pragma once
// Swaps the label meant for the editor for the label meant for play, on the first frame.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"

class TextControl : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> editorText;
    engine::Ref<engine::GameObject> playModeText;

    template <class V>
    void Fields(V& v) {
        v("editorText", editorText, engine::kRequired);
        v("playModeText", playModeText, engine::kRequired);
    }

    void Start() override;
};
