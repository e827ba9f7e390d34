/*
 * Puts the engine's own components into the registry that the game's files are read with:
 * rendering, animation, splines, physics and UI. It is the first list RegisterGameTypes runs, and
 * it uses the same two calls as the game's lists, so engine and game types share one set of
 * written names.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StatePop.h"
#include "engine/audio/SoundEffect.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SliderRotation.h"
#include "engine/ui/Sway.h"
#include "engine/ui/Text.h"
#include "game/register/Register.h"

namespace game {

// Transform is part of every object and written as position, rotation and scale.
void RegisterEngine(engine::TypeRegistry& types) {
    types.AddComponent<engine::ModelRenderer>();
    types.AddComponent<engine::Camera>();
    types.AddComponent<engine::Animator>();
    types.AddComponent<engine::StatePop>();
    types.AddComponent<engine::ParticleEffect>();
    // The path and the follower that rides it are separate components, so several followers can
    // share one path, as the run camera and the player do.
    types.AddComponent<engine::SplinePath>();
    types.AddComponent<engine::SplineFollower>();
    // Only the concrete shapes have an entry; engine::Collider, the type that trigger callbacks
    // receive, has none here.
    types.AddComponent<engine::BoxCollider>();
    types.AddComponent<engine::SphereCollider>();
    types.AddComponent<engine::CapsuleCollider>();
    types.AddComponent<engine::Rigidbody>();
    types.AddComponent<engine::ui::Canvas>();
    types.AddComponent<engine::ui::RectTransform>();
    types.AddComponent<engine::ui::CanvasGroup>();
    types.AddComponent<engine::ui::Image>();
    types.AddComponent<engine::ui::Text>();
    types.AddComponent<engine::ui::Button>();
    types.AddComponent<engine::ui::Slider>();
    types.AddComponent<engine::ui::SliderRotation>();
    types.AddComponent<engine::ui::RowLayout>();
    types.AddComponent<engine::ui::PopIn>();
    types.AddComponent<engine::ui::Sway>();
    // The one data asset in this list; the others are components that sit on scene objects.
    types.AddAsset<engine::audio::SoundEffect>();
}

}  // namespace game
