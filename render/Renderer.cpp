#include "render/Renderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "render/Detail.h"
#include "render/FrameView.h"
#include "render/ImpostorChooser.h"
#include "render/ImpostorPass.h"
#include "render/MeshPass.h"
#include "render/QuadBatch.h"
#include "render/ShaderProgram.h"
#include "render/Shaders.h"
#include "render/UiPass.h"
#include "render/WorkerPool.h"

namespace render {

namespace {

// The cores this process may run on: fewer than the machine's when it is pinned to some.
int UsableCores() {
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

// Threads beside the main one to share the scene walk: a few, since past four the walk gained
// nothing more, and one core left to the rest of the machine.
int WalkThreads() {
    return std::clamp(UsableCores() - 2, 0, 4);
}

}  // namespace

Renderer::Renderer(RendererOptions options) : options_(std::move(options)) {
    meshes_ = std::make_unique<MeshPass>();
    impostors_ = std::make_unique<ImpostorPass>();
    skyProgram_ = std::make_unique<ShaderProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    glGenVertexArrays(1, &skyVertexArray_);
    shadowProgram_ =
        std::make_unique<ShaderProgram>("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    particleProgram_ =
        std::make_unique<ShaderProgram>("particle", shaders::kParticleVertex, shaders::kParticleFragment);
    shadows_ = QuadBatch::Make<BlobShadow>([](std::size_t stride) {
        FloatAttribute(1, 4, stride, offsetof(BlobShadow, centre));  // centre and radius
        FloatAttribute(2, 1, stride, offsetof(BlobShadow, strength));
    });
    particles_ = QuadBatch::Make<Billboard>([](std::size_t stride) {
        FloatAttribute(1, 4, stride, offsetof(Billboard, centre));  // centre and size
        FloatAttribute(2, 4, stride, offsetof(Billboard, colour));
    });
    ui_ = std::make_unique<UiPass>(options_.fontFile, options_.picturesFolder);
    walkers_ = std::make_unique<WorkerPool>(WalkThreads());
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &skyVertexArray_);
}

// The fog colour at the horizon, so the far ground melts into it. Drawn after the opaque world at
// the far plane, so it shades only the pixels the world left empty: under llvmpipe a full-screen
// pass drawn first costs as much as all of a level's world drawn over it.
void Renderer::DrawSky(const FrameView& view) {
    skyProgram_->Use();
    const glm::mat4 inverse = glm::inverse(view.viewProjection);
    glUniformMatrix4fv(skyProgram_->Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    const glm::vec3 horizon(view.clearColour);
    glUniform3fv(skyProgram_->Uniform("uHorizon"), 1, glm::value_ptr(horizon));
    const glm::vec3 zenith = horizon * glm::vec3(0.55f, 0.65f, 0.85f);
    glUniform3fv(skyProgram_->Uniform("uZenith"), 1, glm::value_ptr(zenith));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
}

void Renderer::Draw(engine::Runtime& runtime, glm::ivec2 size, glm::ivec2 origin) {
    stats_ = {};
    const FrameView view = MakeFrameView(engine::Camera::main(), glm::vec2(size));
    // First, since a look shown for the first time is baked into its own framebuffer.
    ImpostorChooser chooser(looks_, view, options_.impostorsBelow);
    CollectScene(runtime, static_cast<float>(runtime.time().time()), options_.scene, list_, &chooser,
                 walkers_.get());
    stats_.instances = list_.instanceCount();
    stats_.impostors = list_.impostors.size();
    // A shadow out of view or under a pixel across would cost its vertices and show nothing.
    const DetailChooser sizes(view.view, view.projection, view.viewport.y);
    std::erase_if(list_.shadows, [&](const BlobShadow& shadow) {
        const std::optional<float> pixelsPerUnit = sizes.PixelsPerUnit(shadow.centre, shadow.radius);
        return !pixelsPerUnit || 2 * shadow.radius * *pixelsPerUnit < sizes.hiddenBelow;
    });
    stats_.shadows = list_.shadows.size();
    stats_.particles = list_.particles.size();
    impostors_->Prepare(looks_, list_.impostors, view, *meshes_);

    glViewport(origin.x, origin.y, size.x, size.y);
    glScissor(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(view.clearColour.r, view.clearColour.g, view.clearColour.b, 1.0f);
    // Stencil too, though nothing uses it: a depth clear that must keep the stencil bits beside it
    // is a masked write of every pixel under llvmpipe, a full clear is a plain fill.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles are built with their outward side by the right-hand rule; the world is left-handed.
    glFrontFace(GL_CW);

    // llvmpipe rasterises only what has been flushed to it, one scene a flush with all its threads
    // woken, so the frame is flushed after each big share of its raster work, which the threads draw
    // while this one sets up the next: pictures covering half the screen or more, drawn while the
    // meshes are set up, and the meshes, drawn while the rest is.
    const bool picturesFirst = impostors_->pixelCount() >= 0.5f * static_cast<float>(size.x * size.y);
    if (picturesFirst) {
        stats_.drawCalls += impostors_->Draw(view);
        glFlush();
    }
    meshes_->Prepare(list_, view);
    stats_.drawnInstances = meshes_->drawnInstances();
    stats_.vertices = meshes_->vertexCount();
    stats_.triangles = meshes_->triangleCount();
    stats_.drawCalls += meshes_->DrawOpaque(view);
    glFlush();
    if (!picturesFirst) stats_.drawCalls += impostors_->Draw(view);
    DrawSky(view);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (!list_.shadows.empty()) {
        shadowProgram_->Use();
        glUniformMatrix4fv(shadowProgram_->Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(view.viewProjection));
        glUniform3fv(shadowProgram_->Uniform("uEye"), 1, glm::value_ptr(view.eye));
        glUniform3fv(shadowProgram_->Uniform("uForward"), 1, glm::value_ptr(view.forward));
        glUniform2f(shadowProgram_->Uniform("uFog"), view.fogStart, view.fogEnd);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -1);
        shadows_->Draw(list_.shadows);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        ++stats_.drawCalls;
    }
    glDepthMask(GL_TRUE);

    stats_.drawCalls += meshes_->DrawTransparent(view);
    stats_.drawCalls += ui_->DrawWorldLabels(list_.labels, view);

    if (!list_.particles.empty()) {
        particleProgram_->Use();
        glUniformMatrix4fv(particleProgram_->Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(view.viewProjection));
        glUniform3fv(particleProgram_->Uniform("uCameraRight"), 1, glm::value_ptr(view.right));
        glUniform3fv(particleProgram_->Uniform("uCameraUp"), 1, glm::value_ptr(view.up));
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        particles_->Draw(list_.particles);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        ++stats_.drawCalls;
    }

    stats_.drawCalls += ui_->Draw(runtime);
    stats_.uiItems = ui_->itemCount();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace render
