#include "render/Shaders.h"

#include <string>

namespace render::shaders {

// Lighting is worked out per vertex: the models are small and flat coloured, and a software
// rasteriser pays for every fragment.
// One triangle covering the screen; each pixel looks up its direction into the world.
const char* const kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// One triangle covering the target, for passes that work texel by texel.
const char* const kFullTargetVertex = R"(#version 300 es
void main() {
    gl_Position = vec4(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1), 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uHorizon;
uniform vec3 uZenith;
in vec3 vDirection;
out vec4 fragColour;
void main() {
    float up = normalize(vDirection).y;
    fragColour = vec4(mix(uHorizon, uZenith, smoothstep(0.0, 0.7, up)), 1.0);
}
)";

namespace {

// Fog by depth along the view: linear in the position, so it stays exact across a large triangle
// (the ground) where the distance to the eye would not; the fragment clamps it.
constexpr const char* kFogAt = R"(
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec2 uFog;
float FogAt(vec3 world) {
    return (dot(world - uEye, uForward) - uFog.x) / (uFog.y - uFog.x);
}
)";

// The sun on a surface of normal n, over the sky and ground light.
constexpr const char* kLight = R"(
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyColour;
uniform vec3 uGroundColour;
vec3 LightOn(vec3 n) {
    float sun = max(dot(n, uToLight), 0.0);
    return mix(uGroundColour, uSkyColour, n.y * 0.5 + 0.5) + uLightColour * sun;
}
)";

// Instance data is fetched from a texture rather than fed per instance: each draw covers a run of
// copies of the mesh, so a software rasteriser pays its per-draw cost per run, not per primitive.
// Per instance, four texels: the three rows of its model matrix and its colour.
constexpr const char* kInstance = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aCopy;
uniform highp sampler2D uInstances;
uniform int uBase;
uniform mat4 uViewProjection;
struct Placed {
    vec4 world;
    vec3 normal;
    vec4 colour;
};
Placed PlaceVertex() {
    int index = uBase + int(aCopy + 0.5);
    ivec2 at = ivec2((index % 256) * 4, index / 256);
    vec4 row0 = texelFetch(uInstances, at, 0);
    vec4 row1 = texelFetch(uInstances, at + ivec2(1, 0), 0);
    vec4 row2 = texelFetch(uInstances, at + ivec2(2, 0), 0);
    mat4 model = transpose(mat4(row0, row1, row2, vec4(0.0, 0.0, 0.0, 1.0)));
    Placed p;
    p.world = model * vec4(aPosition, 1.0);
    // The inverse transpose of a rotation times a scale, without inverting a matrix.
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    p.normal = normalize(m * (aNormal / max(scale2, vec3(1e-10))));
    p.colour = texelFetch(uInstances, at + ivec2(3, 0), 0);
    return p;
}
)";

const std::string kMeshVertexText = std::string("#version 300 es\n") + kInstance + kFogAt + kLight + R"(
out vec4 vColour;
out float vFog;
void main() {
    Placed p = PlaceVertex();
    vColour = vec4(p.colour.rgb * LightOn(p.normal), p.colour.a);
    vFog = FogAt(p.world.xyz);
    gl_Position = uViewProjection * p.world;
}
)";

// The bake of a far model's pictures: its colours and its normals as seen, unlit, so that the
// picture is lit where it stands. The two targets start clear, so their alpha is the coverage.
const std::string kImpostorBakeVertexText = std::string("#version 300 es\n") + kInstance + R"(
out vec3 vColour;
out vec3 vNormal;
void main() {
    Placed p = PlaceVertex();
    vColour = p.colour.rgb;
    vNormal = p.normal;
    gl_Position = uViewProjection * p.world;
}
)";

// The picture's corners are placed on the CPU, facing the camera, with the mip level it is seen at.
// The quad lies square to the view, so its fog is one value: the fragment gets it ready to add, with
// what scales the picture's colour, as one flat input, and the level rides with the texture position.
const std::string kImpostorVertexText = std::string("#version 300 es\n") + kFogAt + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in float aLevel;
uniform mat4 uViewProjection;
uniform vec3 uFogColour;
out vec3 vUvLevel;
flat out vec4 vFogAndScale;
void main() {
    vUvLevel = vec3(aUv, aLevel);
    float fog = clamp(FogAt(aPosition), 0.0, 1.0);
    vFogAndScale = vec4(uFogColour * fog, 2.0 * (1.0 - fog));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The light of the pictures, worked out once for the camera's turn rather than per fragment: colour
// and normal were stored with their coverage, so the colour is divided by it and the lit colour
// stored with it again; the normal turns from the view it was baked in to the world by the camera's
// axes. Stored at a scale of one half, so light brighter than white keeps its headroom.
const std::string kImpostorLightFragmentText =
    std::string("#version 300 es\nprecision mediump float;\n") + kLight + R"(
uniform sampler2D uColours;
uniform sampler2D uNormals;
uniform mat3 uViewToWorld;
out vec4 lit;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 albedo = texelFetch(uColours, at, 0);
    if (albedo.a == 0.0) {
        lit = vec4(0.0);
        return;
    }
    vec4 normal = texelFetch(uNormals, at, 0);
    vec3 n = normalize(uViewToWorld * (normal.rgb / normal.a * 2.0 - 1.0));
    lit = vec4(albedo.rgb * LightOn(n) * 0.5, albedo.a);
}
)";

const std::string kShadowVertexText = std::string("#version 300 es\n") + kFogAt + R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aDisc;
layout(location = 2) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vStrength;
void main() {
    vec3 world = aDisc.xyz + vec3(aCorner.x * aDisc.w, 0.015, aCorner.y * aDisc.w);
    float fog = clamp(FogAt(world), 0.0, 1.0);
    vCorner = aCorner;
    vStrength = aStrength * (1.0 - fog);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string kWorldTextVertexText = std::string("#version 300 es\n") + kFogAt + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
out float vFog;
void main() {
    vUv = aUv;
    vColour = aColour;
    vFog = FogAt(aPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

}  // namespace

const char* const kMeshVertex = kMeshVertexText.c_str();
const char* const kImpostorBakeVertex = kImpostorBakeVertexText.c_str();
const char* const kImpostorVertex = kImpostorVertexText.c_str();
const char* const kImpostorLightFragment = kImpostorLightFragmentText.c_str();

// One read of the lit picture (smaller mip levels average its coverage in, so the colour is divided
// by it; it is stored at half scale), cut out where it is empty, and fogged as the meshes are. The
// level is the quad's own: a picture lies at one depth, so one level serves all of it, and a
// software rasteriser need not work it out from every pixel's neighbours.
const char* const kImpostorFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uLit;
in vec3 vUvLevel;
flat in vec4 vFogAndScale;
out vec4 fragColour;
void main() {
    vec4 lit = textureLod(uLit, vUvLevel.xy, vUvLevel.z);
    if (lit.a < 0.5) discard;
    fragColour = vec4(lit.rgb * (vFogAndScale.a / lit.a) + vFogAndScale.rgb, 1.0);
}
)";

const char* const kImpostorBakeFragment = R"(#version 300 es
precision mediump float;
in vec3 vColour;
in vec3 vNormal;
layout(location = 0) out vec4 albedo;
layout(location = 1) out vec4 normal;
void main() {
    albedo = vec4(vColour, 1.0);
    normal = vec4(normalize(vNormal) * 0.5 + 0.5, 1.0);
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uFogColour;
in vec4 vColour;
in float vFog;
out vec4 fragColour;
void main() {
    fragColour = vec4(mix(vColour.rgb, uFogColour, clamp(vFog, 0.0, 1.0)), vColour.a);
}
)";

const char* const kShadowVertex = kShadowVertexText.c_str();

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in float vStrength;
out vec4 fragColour;
void main() {
    float d = length(vCorner);
    fragColour = vec4(0.0, 0.0, 0.0, vStrength * (1.0 - smoothstep(0.35, 1.0, d)));
}
)";

const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColour;
void main() {
    float half_ = aCentreSize.w * 0.5;
    vec3 world = aCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * half_;
    vCorner = aCorner;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColour;
out vec4 fragColour;
void main() {
    float d = length(vCorner);
    if (d > 1.0) discard;
    fragColour = vec4(vColour.rgb, vColour.a * (1.0 - smoothstep(0.6, 1.0, d)));
}
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColour = aColour;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

namespace {

// aShape: (y, z) the rectangle's size in pixels for the drawn shapes, w the corner radius. Each
// kind is its own program (KIND is defined before this text): a software rasteriser runs every
// branch of a choice made per fragment, so one program for all kinds paid for every shape and
// both textures at every pixel of the UI.
constexpr const char* kUiFragmentText = R"(
precision mediump float;
uniform sampler2D uPicture;
uniform sampler2D uFont;
in vec2 vUv;
in vec4 vColour;
in vec4 vShape;
out vec4 fragColour;
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
    vec2 size = vShape.yz;
    vec2 p = (vUv - 0.5) * size;
    float alpha = 1.0;
    vec4 colour = vColour;
#if KIND == 1
    colour *= texture(uPicture, vUv);
#elif KIND == 2
    alpha = texture(uFont, vUv).r;
#elif KIND == 3
    float d = length(vUv * 2.0 - 1.0);
    alpha = clamp((1.0 - d) * 0.5 * min(size.x, size.y) + 0.5, 0.0, 1.0);
#elif KIND == 4
    float radius = vShape.w;
    alpha = clamp(0.5 - RoundedBox(p, size * 0.5, radius), 0.0, 1.0);
#elif KIND == 5
    // A banner whose two ends are cut with a notch.
    float notch = size.y * 0.35 * (1.0 - abs(vUv.y * 2.0 - 1.0));
    float d = max(max(notch - (p.x + size.x * 0.5), (p.x - size.x * 0.5) + notch), abs(p.y) - size.y * 0.5);
    alpha = clamp(0.5 - d, 0.0, 1.0);
#elif KIND == 6 || KIND == 7
    // A ring, or a disc with a check mark cut out of it; in pixels of the smaller side.
    float r = 0.5 * min(size.x, size.y);
    float d = length(p) - r;
#if KIND == 6
    d = abs(d + r * 0.12) - r * 0.12;
#else
    vec2 a = vec2(-0.42, 0.02) * r, b = vec2(-0.12, -0.3) * r, c = vec2(0.45, 0.32) * r;
    vec2 pa = p - a, ba = b - a, pb = p - b, cb = c - b;
    float shortArm = length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
    float longArm = length(pb - cb * clamp(dot(pb, cb) / dot(cb, cb), 0.0, 1.0));
    d = max(d, r * 0.11 - min(shortArm, longArm));
#endif
    alpha = clamp(0.5 - d, 0.0, 1.0);
#endif
    fragColour = vec4(colour.rgb, colour.a * alpha);
    if (fragColour.a <= 0.0) discard;
}
)";

}  // namespace

std::string UiFragment(UiKind kind) {
    return "#version 300 es\n#define KIND " + std::to_string(static_cast<int>(kind)) + "\n" + kUiFragmentText;
}

const char* const kWorldTextVertex = kWorldTextVertexText.c_str();

const char* const kWorldTextFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uFont;
uniform vec3 uFogColour;
in vec2 vUv;
in vec4 vColour;
in float vFog;
out vec4 fragColour;
void main() {
    float fog = clamp(vFog, 0.0, 1.0);
    float alpha = texture(uFont, vUv).r * vColour.a * (1.0 - fog);
    if (alpha <= 0.0) discard;
    fragColour = vec4(mix(vColour.rgb, uFogColour, fog), alpha);
}
)";

}  // namespace render::shaders
