/*
 * Finds the animator that poses a model, and keeps the model in the runtime's list of enabled
 * renderers exactly between OnEnable and OnDisable.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"

namespace engine {

Animator* ModelRenderer::animator() const {
    return animator_.Get(*this);
}

void ModelRenderer::OnEnable() {
    runtime().EnabledListOf<ModelRenderer>().Add(*this, listPlace_);
}

void ModelRenderer::OnDisable() {
    runtime().EnabledListOf<ModelRenderer>().Remove(*this, listPlace_);
}

}  // namespace engine
