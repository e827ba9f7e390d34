/*
 * Colours and labels the steps of the end stair once, in Awake, going through them in list order.
 * Each step needs a model renderer and a text label that the child search can find; otherwise a
 * GameError names the step, and the steps before it have already been changed.
 */
#include "gameplay/ejection/Stair.h"

#include <string>

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Text.h"

void Stair::Awake() {
    // With no steps the loop never runs, so the division by n below cannot meet zero. With 10
    // steps, the last one samples the gradient at 0.9 and is labelled x90.
    const std::size_t n = _steps.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* step = _steps[i]->gameObject();
        auto* renderer = step->GetComponentInChildren<engine::ModelRenderer>(true);
        if (!renderer) throw engine::GameError("Stair step " + step->name() + " has no renderer");
        // The top colour of the gradient is never reached: step i samples i / n.
        const glm::vec4 colour = _colorGradient.Evaluate(static_cast<float>(i) / static_cast<float>(n));
        // The colour goes to each primitive, so a step made of several parts is tinted as a whole.
        for (engine::Primitive& primitive : renderer->EditPrimitives()) primitive.colour = colour;
        auto* label = step->GetComponentInChildren<engine::ui::Text>(true);
        if (!label) throw engine::GameError("Stair step " + step->name() + " has no label");
        label->text = "x" + std::to_string(10 * i);
    }
}
