#pragma once
// The GLSL ES 3.00 sources of every pass; the same text compiles for the desktop and WebGL2.
#include <string>

namespace render::shaders {

// The sky behind everything: the fog colour at the horizon, deepening towards the zenith.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Instanced primitives: per-vertex sun and sky light, distance fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Far models as pictures: the bake writes a model's colours and normals into cells of an atlas,
// the light pass lights them for the camera's turn into a third, and camera-facing quads show a
// cell each of that, fogged as the meshes are.
extern const char* const kImpostorBakeVertex;
extern const char* const kImpostorBakeFragment;
extern const char* const kFullTargetVertex;
extern const char* const kImpostorLightFragment;
extern const char* const kImpostorVertex;
extern const char* const kImpostorFragment;
// Soft dark discs on the ground.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Round camera-facing particles.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Screen-space UI: plain, picture, text and drawn shapes (circle, rounded box, ribbon, ring,
// check); one fragment program per kind.
extern const char* const kUiVertex;
// UiFragment(kind), below.

// Labels in the world: font glyphs on quads placed in world space, depth tested, fogged.
extern const char* const kWorldTextVertex;
extern const char* const kWorldTextFragment;

// Values of the UI's per-vertex kind.
enum UiKind {
    UiPlain = 0,
    UiPicture = 1,
    UiText = 2,
    UiCircle = 3,
    UiRounded = 4,
    UiRibbon = 5,
    UiRing = 6,
    UiCheck = 7,
    UiKindCount
};
std::string UiFragment(UiKind kind);

}  // namespace render::shaders
