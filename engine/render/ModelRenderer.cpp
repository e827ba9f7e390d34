#include "engine/render/ModelRenderer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"

namespace engine {

// A plain pointer: an animator destroyed on its own moves the version, and one destroyed with its
// object takes this model along.
Animator* ModelRenderer::animator() const {
    const std::uint64_t version = gameObject()->structureVersion();
    if (animatorVersion_ != version) {
        animator_ = gameObject()->GetComponentInParent<Animator>();
        animatorVersion_ = version;
    }
    return animator_;
}

void ModelRenderer::OnEnable() {
    runtime().EnabledListOf<ModelRenderer>().Add(*this);
}

void ModelRenderer::OnDisable() {
    runtime().EnabledListOf<ModelRenderer>().Remove(*this);
}

}  // namespace engine
